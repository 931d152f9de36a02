#include "app/support/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/support/data_paths.h"
#include "app/support/private_data.h"

namespace zentavo {

namespace {

constexpr mode_t kPrivateFile = 0600;

// The lock of this process. The descriptor stays open for good: closing it
// would release the lock. A forked child inherits it but is a process of
// its own, and must win the lock for itself.
struct HeldLock {
  pid_t holder = 0;
  int fd = -1;
  std::string path;
  InstanceLock result;
};

HeldLock& ThisProcessLock() {
  static HeldLock lock;
  return lock;
}

InstanceLock Unavailable(const std::string& why) { return {InstanceLockStatus::kUnavailable, why}; }

InstanceLock TakeLock(const std::string& path, int* fd_out) {
  std::string error;
  const std::string directory = ParentDirectory(path);
  if (!MakeDirectories(directory, &error)) return Unavailable(error);
  // A lock in a directory that another user can write to, or that is
  // another user's, could be held by that user: it is never taken for the
  // lock of another copy.
  struct stat st;
  if (stat(directory.c_str(), &st) != 0) {
    return Unavailable("cannot look at the directory " + directory + ": " + std::strerror(errno));
  }
  const PrivacyProblem directory_problem = PrivacyOf(DataEntry::kDirectory, directory, st);
  if (directory_problem.found()) return Unavailable(directory_problem.Text());
  // O_NOFOLLOW: a link in its place could make two copies lock two files.
  const int fd =
      open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, kPrivateFile);
  if (fd < 0) return Unavailable("cannot open the lock file " + path + ": " + std::strerror(errno));
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int why = errno;
    close(fd);
    return Unavailable("the lock file " + path + " is not a regular file" +
                       (why != 0 ? std::string(" (") + std::strerror(why) + ")" : ""));
  }
  const PrivacyProblem lock_problem = PrivacyOf(DataEntry::kLock, path, st);
  if (lock_problem.found()) {
    close(fd);
    return Unavailable(lock_problem.Text());
  }
  // Whatever the umask: a lock the next start cannot open refuses its saves.
  fchmod(fd, kPrivateFile);
  int result;
  do {
    result = flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    const int flock_errno = errno;
    close(fd);
    if (flock_errno == EWOULDBLOCK) return {InstanceLockStatus::kHeldByAnotherCopy, {}};
    return Unavailable("cannot lock the lock file " + path + ": " + std::strerror(flock_errno));
  }
  *fd_out = fd;
  return {InstanceLockStatus::kAcquired, {}};
}

}  // namespace

InstanceLock AcquireSingleInstanceLock() {
  HeldLock& lock = ThisProcessLock();
  if (lock.holder == getpid()) return lock.result;
  if (lock.fd >= 0) close(lock.fd);  // the parent's, in a forked child
  lock = HeldLock{};
  lock.path = LockPath();
  lock.result = TakeLock(lock.path, &lock.fd);
  lock.holder = getpid();
  return lock.result;
}

std::string SingleInstanceLockProblem() {
  const HeldLock& lock = ThisProcessLock();
  if (lock.holder != getpid()) return "this process has not taken the lock " + LockPath();
  if (lock.result.status == InstanceLockStatus::kHeldByAnotherCopy) {
    return "another copy of the program holds the lock " + lock.path;
  }
  if (lock.result.status != InstanceLockStatus::kAcquired) return lock.result.error;
  struct stat held;
  struct stat there;
  const bool same = fstat(lock.fd, &held) == 0 && lstat(lock.path.c_str(), &there) == 0 &&
                    held.st_dev == there.st_dev && held.st_ino == there.st_ino;
  if (same) return {};
  return "the lock file " + lock.path +
         " was deleted or replaced while the program ran, so another copy could start";
}

}  // namespace zentavo
