#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/atspi/accessibility_bus.h"

// Waits for the accessibility bus on a thread of its own, so that the
// window's loop can go on waiting for its own events alone, without
// polling: when the bus has something (or its timeout comes), wake runs on
// this thread, and the loop calls AccessibilityBus::Process on its own
// thread, then Watch again. This is the one thread the program starts.
namespace zentavo {

class BusWaiter {
 public:
  explicit BusWaiter(std::function<void()> wake);
  ~BusWaiter();
  BusWaiter(const BusWaiter&) = delete;
  BusWaiter& operator=(const BusWaiter&) = delete;

  // Waits for wait from now on, in place of anything asked before; wake
  // runs once when it is met.
  void Watch(const AccessibilityBus::Wait& wait);

 private:
  void Run();

  std::function<void()> wake_;
  int interrupt_fd_;  // an eventfd: Watch and the end break a poll with it
  std::mutex mutex_;
  std::condition_variable asked_;
  bool watch_asked_ = false;
  bool ending_ = false;
  AccessibilityBus::Wait wait_;
  std::thread thread_;
};

}  // namespace zentavo
