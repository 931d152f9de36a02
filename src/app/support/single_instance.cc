#include "app/support/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/support/data_paths.h"

namespace zentavo {

namespace {

constexpr mode_t kPrivateFile = 0600;

void WarnUnlocked(const std::string& what) {
  std::fprintf(stderr, "zentavo: %s; not checking for another running copy\n", what.c_str());
}

}  // namespace

bool AcquireSingleInstanceLock() {
  // The descriptor stays open for good: closing it would release the lock.
  // A forked child inherits it but is a process of its own, and must win
  // the lock for itself.
  static int lock_fd = -1;
  static pid_t holder = 0;
  if (lock_fd >= 0 && holder == getpid()) return true;

  const std::string path = LockPath();
  std::string error;
  if (!MakeDirectories(ParentDirectory(path), &error)) {
    WarnUnlocked(error);
    return true;
  }
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kPrivateFile);
  if (fd < 0) {
    WarnUnlocked("cannot open " + path + ": " + std::strerror(errno));
    return true;
  }
  int result;
  do {
    result = flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    const int flock_errno = errno;
    close(fd);
    if (flock_errno == EWOULDBLOCK) return false;
    WarnUnlocked("cannot lock " + path + ": " + std::strerror(flock_errno));
    return true;
  }
  lock_fd = fd;
  holder = getpid();
  return true;
}

}  // namespace zentavo
