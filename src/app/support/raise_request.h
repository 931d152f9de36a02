#pragma once

#include <functional>
#include <string>
#include <thread>

// How a second start brings the running copy's window to the front: the
// running copy listens on a unix socket beside its lock, and a second copy
// connects to it. Raising is a courtesy: when the socket
// cannot be made or reached, nothing else changes.
namespace zentavo {

// The socket, in the directory of LockPath().
std::string RaiseSocketPath();

// Listens for as long as it lives. Make it only while holding the lock: a
// socket left at the path by a copy that crashed is replaced.
class RaiseListener {
 public:
  // on_raise runs on a thread of the listener's own, once per request.
  explicit RaiseListener(std::function<void()> on_raise);
  // Stops listening and removes the socket; on_raise is not called after.
  ~RaiseListener();
  RaiseListener(const RaiseListener&) = delete;
  RaiseListener& operator=(const RaiseListener&) = delete;

  bool listening() const { return fd_ >= 0; }

 private:
  void Serve();

  std::function<void()> on_raise_;
  std::string path_;
  int fd_ = -1;
  std::thread thread_;
};

// Asks the running copy to come to the front. False when none listens.
bool RequestRaise();

}  // namespace zentavo
