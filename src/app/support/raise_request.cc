#include "app/support/raise_request.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "app/support/data_paths.h"

namespace zentavo {
namespace {

constexpr int kBacklog = 4;

// False when path is too long for a socket address.
bool AddressOf(const std::string& path, sockaddr_un* address) {
  *address = {};
  address->sun_family = AF_UNIX;
  if (path.size() >= sizeof(address->sun_path)) return false;
  std::memcpy(address->sun_path, path.c_str(), path.size() + 1);
  return true;
}

sockaddr* Generic(sockaddr_un* address) { return reinterpret_cast<sockaddr*>(address); }

}  // namespace

std::string RaiseSocketPath() { return ParentDirectory(LockPath()) + "/zentavo.socket"; }

RaiseListener::RaiseListener(std::function<void()> on_raise)
    : on_raise_(std::move(on_raise)), path_(RaiseSocketPath()) {
  sockaddr_un address;
  if (!AddressOf(path_, &address)) return;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  // Whatever stands at the path belongs to a copy that is gone, as this one
  // holds the lock. unlink removes a symbolic link itself, never its target.
  unlink(path_.c_str());
  // Only this user may connect, whatever the directory's mode.
  const mode_t old_mask = umask(0177);
  const bool bound = bind(fd, Generic(&address), sizeof(address)) == 0;
  umask(old_mask);
  if (!bound || listen(fd, kBacklog) != 0) {
    close(fd);
    return;
  }
  fd_ = fd;
  thread_ = std::thread(&RaiseListener::Serve, this);
}

RaiseListener::~RaiseListener() {
  if (fd_ < 0) return;
  // Wakes the blocked accept, which then fails and ends the thread.
  shutdown(fd_, SHUT_RDWR);
  thread_.join();
  close(fd_);
  unlink(path_.c_str());
}

void RaiseListener::Serve() {
  for (;;) {
    const int client = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;
    }
    // The connection is the request: nothing is read from it.
    close(client);
    on_raise_();
  }
}

bool RequestRaise() {
  const std::string path = RaiseSocketPath();
  sockaddr_un address;
  struct stat st;
  // connect would follow a symbolic link: only a socket of this user's own
  // is asked.
  if (!AddressOf(path, &address) || lstat(path.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode) ||
      st.st_uid != geteuid()) {
    return false;
  }
  // Non-blocking, so a copy too busy to accept never holds this one up.
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  int result;
  do {
    result = connect(fd, Generic(&address), sizeof(address));
  } while (result != 0 && errno == EINTR);
  close(fd);
  return result == 0;
}

}  // namespace zentavo
