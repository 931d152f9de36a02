/*
 * Runs a thread that sleeps in one of two places: on a condition variable while nothing is to be
 * watched, or in poll on the bus and an eventfd. Watch and the destructor set a flag under the
 * mutex, then signal both, as they can't tell where the thread is. Each met wait calls wake once
 * and disarms the thread until the next Watch.
 */
#include "platform/atspi/bus_waiter.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <utility>

namespace zentavo {
namespace {

// poll's timeout for an absolute CLOCK_MONOTONIC time; -1 for none.
int MillisecondsUntil(uint64_t deadline_usec) {
  if (deadline_usec == UINT64_MAX) return -1;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const uint64_t now_usec = static_cast<uint64_t>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
  if (deadline_usec <= now_usec) return 0;
  // Rounds up so that poll doesn't end just before the deadline: 1500 microseconds left become 2
  // ms. The cap of a day keeps the value within int; a longer wait wakes early.
  const uint64_t ms = (deadline_usec - now_usec + 999) / 1000;
  return ms > 86'400'000 ? 86'400'000 : static_cast<int>(ms);
}

void Interrupt(int fd) {
  const uint64_t one = 1;
  while (write(fd, &one, sizeof one) < 0 && errno == EINTR) {
  }
}

// One read resets the eventfd's counter, so several interrupts collapse into one. Without it poll
// would return at once every time.
void Drain(int fd) {
  uint64_t count = 0;
  while (read(fd, &count, sizeof count) < 0 && errno == EINTR) {
  }
}

}  // namespace

BusWaiter::BusWaiter(std::function<void()> wake)
    : wake_(std::move(wake)), interrupt_fd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  thread_ = std::thread([this] { Run(); });
}

BusWaiter::~BusWaiter() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ending_ = true;
  }
  asked_.notify_one();
  Interrupt(interrupt_fd_);
  // The join comes before the close so that the thread never polls a closed descriptor. wake must
  // not destroy this object, as the thread can't join itself.
  thread_.join();
  close(interrupt_fd_);
}

void BusWaiter::Watch(const AccessibilityBus::Wait& wait) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    wait_ = wait;
    watch_asked_ = true;
  }
  asked_.notify_one();
  Interrupt(interrupt_fd_);
}

void BusWaiter::Run() {
  AccessibilityBus::Wait wait;
  bool watching = false;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // Once wake has run, nothing is waited for until the loop asks again.
      if (!watching) asked_.wait(lock, [this] { return ending_ || watch_asked_; });
      if (ending_) return;
      if (watch_asked_) {
        wait = wait_;
        watch_asked_ = false;
        watching = true;
      }
    }
    // Uses the local copy, so the mutex is free during poll and wake, and wake may itself call
    // Watch.
    pollfd fds[2] = {{wait.fd, wait.events, 0}, {interrupt_fd_, POLLIN, 0}};
    const int n = poll(fds, 2, MillisecondsUntil(wait.timeout_usec));
    if (n < 0) {
      if (errno == EINTR) continue;
      // The loop learns what went wrong from the bus itself.
      watching = false;
      wake_();
      continue;
    }
    if (fds[1].revents != 0) {
      Drain(interrupt_fd_);
      // watching stays true, so the same wait is resumed unless a newer one was asked. The
      // deadline is absolute, so this doesn't lengthen it.
      continue;
    }
    watching = false;
    wake_();
  }
}

}  // namespace zentavo
