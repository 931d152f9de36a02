#include "app/support/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

#include "app/support/data_paths.h"
#include "app/support/link_resolution.h"

namespace zentavo {

namespace {

std::string SystemError() { return std::strerror(errno); }

bool WriteAll(int fd, std::string_view bytes, std::string* error) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      *error = n < 0 ? SystemError() : "nothing could be written (the disk may be full)";
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

mode_t CurrentUmask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

bool WriteStraightThrough(const std::string& path, std::string_view bytes, std::string* error) {
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) {
    *error = path + ": " + SystemError();
    return false;
  }
  const bool written = WriteAll(fd, bytes, error);
  close(fd);
  if (!written) *error = path + ": " + *error;
  return written;
}

// Gives the temporary its mode and bytes and makes them durable; closes it
// in every case. False with error set.
bool FillTemporary(int fd, std::string_view bytes, mode_t mode, std::string* error) {
  bool ok = true;
  if (fchmod(fd, (mode & ~CurrentUmask()) | S_IRUSR | S_IWUSR) != 0) {
    *error = SystemError();
    ok = false;
  } else if (!WriteAll(fd, bytes, error)) {
    ok = false;
  } else if (fsync(fd) != 0) {
    *error = SystemError();
    ok = false;
  }
  if (close(fd) != 0 && ok) {
    *error = SystemError();
    ok = false;
  }
  return ok;
}

bool SyncDirectory(const std::string& directory, std::string* error) {
  const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool synced = fd >= 0 && fsync(fd) == 0;
  if (!synced) *error = SystemError();
  if (fd >= 0) close(fd);
  return synced;
}

// The file that a symbolic link at path leads to, or path itself when it is
// none. Renaming over the link would leave that file as it was and put a
// new one beside the link: as root, `/dev/stdout` itself would be replaced.
// No link on the way is followed that an open would not follow
// (link_resolution.h), whether path itself is a link or not.
bool FinalPath(const std::string& path, std::string* target, std::string* error) {
  *target = path;
  std::string resolved;
  const LinkResolution resolution = ResolveLinks(path, &resolved, error);
  if (resolution == LinkResolution::kRefused) return false;
  struct stat st;
  if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
  if (resolution == LinkResolution::kResolved) {
    *target = resolved;
    return true;
  }
  // A link of /proc to a pipe or a socket has no name to resolve, but is
  // written straight through.
  if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return true;
  *error = path + ": it is a symbolic link that leads to no file that can be named";
  return false;
}

}  // namespace

ReplaceOutcome ReplaceFileAtomically(const std::string& named, std::string_view bytes, mode_t mode,
                                     std::string* error) {
  std::string path;
  if (!FinalPath(named, &path, error)) return ReplaceOutcome::kLeftAsItWas;
  struct stat st;
  if (stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) {
      *error = path + ": it is a directory";
      return ReplaceOutcome::kLeftAsItWas;
    }
    if (!S_ISREG(st.st_mode)) {
      return WriteStraightThrough(path, bytes, error) ? ReplaceOutcome::kReplaced
                                                      : ReplaceOutcome::kLeftAsItWas;
    }
  }
  const std::string directory = ParentDirectory(path);
  const size_t slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // The dot and the six letters must not take a name that fits past the
  // longest a directory holds.
  constexpr size_t kNameKept = NAME_MAX - 8;  // "." before it, ".XXXXXX" after
  std::string temporary = directory + "/." + name.substr(0, kNameKept) + ".XXXXXX";
  std::vector<char> pattern(temporary.begin(), temporary.end());
  pattern.push_back('\0');
  const int fd = mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) {
    *error = path + ": cannot create a file in " + directory + ": " + SystemError();
    return ReplaceOutcome::kLeftAsItWas;
  }
  temporary = pattern.data();
  std::string why;
  bool placed = FillTemporary(fd, bytes, mode, &why);
  if (placed && rename(temporary.c_str(), path.c_str()) != 0) {
    why = SystemError();
    placed = false;
  }
  if (!placed) {
    unlink(temporary.c_str());
    *error = path + ": " + why;
    return ReplaceOutcome::kLeftAsItWas;
  }
  if (!SyncDirectory(directory, &why)) {
    *error = path + ": its directory could not be synced (" + why + ")";
    return ReplaceOutcome::kNotSynced;
  }
  return ReplaceOutcome::kReplaced;
}

}  // namespace zentavo
