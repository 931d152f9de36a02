/*
 * Opens a path, checks through the open descriptor that it is a regular file within the bound, and
 * then reads it. Checking the descriptor and not the path means that the file examined is the file
 * read. A path that open does not find gives kMissing with error untouched; other failures give
 * kFailed with a reason.
 */
#include "app/support/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zentavo {

namespace {

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a pipe (FIFO)";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a plain file";
}

// Whole multiples of 1 MiB are shortened: 2097152 gives "2 MiB", 1000000 gives "1000000 bytes".
std::string SizeText(size_t bytes) {
  if (bytes % (1 << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  return std::to_string(bytes) + " bytes";
}

// Reads at most limit bytes, so a file that grows while it is read stays
// bounded too.
bool ReadUpTo(int fd, size_t limit, std::string* text, std::string* error) {
  char buffer[1 << 16];
  while (text->size() < limit) {
    // The last read is cut to what is left: with a limit of 70000, a full first read of 65536
    // leaves 4464.
    const size_t want = std::min(sizeof buffer, limit - text->size());
    const ssize_t n = read(fd, buffer, want);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      *error = std::strerror(errno);
      return false;
    }
    text->append(buffer, static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

ReadOutcome ReadRegularFile(const std::string& path, size_t max_bytes, LinkPolicy links,
                            std::string* text, std::string* error) {
  // O_NONBLOCK: opening a pipe must not wait for a writer.
  const int flags =
      O_RDONLY | O_CLOEXEC | O_NONBLOCK | (links == LinkPolicy::kRefuse ? O_NOFOLLOW : 0);
  const int fd = open(path.c_str(), flags);
  if (fd < 0) {
    if (errno == ENOENT) return ReadOutcome::kMissing;
    *error = errno == ELOOP && links == LinkPolicy::kRefuse ? "it is a symbolic link"
                                                            : std::strerror(errno);
    return ReadOutcome::kFailed;
  }
  struct stat st;
  bool ok = true;
  if (fstat(fd, &st) != 0) {
    *error = std::strerror(errno);
    ok = false;
  } else if (!S_ISREG(st.st_mode)) {
    *error = "it is " + KindOf(st.st_mode) + ", not a regular file";
    ok = false;
  } else if (static_cast<unsigned long long>(st.st_size) > max_bytes) {
    *error =
        "it is larger than " + SizeText(max_bytes) + " (" + std::to_string(st.st_size) + " bytes)";
    ok = false;
  } else {
    // The refusals above leave the caller's text as it was; a failure from here on can leave part
    // of the file in it.
    text->clear();
    // The extra byte reveals growth after fstat: with max_bytes 100, reading 101 bytes fails and
    // 100 passes.
    ok = ReadUpTo(fd, max_bytes + 1, text, error);
    if (ok && text->size() > max_bytes) {
      *error = "it grew past " + SizeText(max_bytes) + " while it was read";
      ok = false;
    }
  }
  close(fd);
  return ok ? ReadOutcome::kRead : ReadOutcome::kFailed;
}

}  // namespace zentavo
