#include "app/support/journal_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "app/support/private_data.h"

namespace zentavo {

namespace {

JournalFileRead Refused(std::string problem) {
  JournalFileRead read;
  read.state = JournalFileRead::State::kRefused;
  read.problem = std::move(problem);
  return read;
}

std::string MiB(int64_t bytes) { return std::to_string(bytes / (1024 * 1024)) + " MiB"; }

}  // namespace

std::string JournalTooLarge(int64_t bytes) {
  return "the journal would grow to " + std::to_string(bytes) + " bytes, past the " +
         MiB(kMaxJournalBytes) + " that a start reads";
}

JournalFileRead ReadJournalFile(const std::string& path) {
  // O_NONBLOCK: a pipe put in the journal's place must not hold up the start.
  FileDescriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (!fd.ok()) {
    if (errno == ENOENT) return {};
    if (errno == ELOOP) return Refused("a symbolic link stands in the journal's place");
    return Refused(std::strerror(errno));
  }
  struct stat st;
  if (fstat(fd.get(), &st) != 0) return Refused(std::strerror(errno));
  // Reading a pipe or a device might never end.
  if (S_ISDIR(st.st_mode)) return Refused("a directory stands in the journal's place");
  if (!S_ISREG(st.st_mode)) return Refused("not a regular file");
  const PrivacyProblem problem = PrivacyOf(DataEntry::kJournal, path, st);
  if (problem.found()) return Refused(problem.Text());
  if (st.st_size > kMaxJournalBytes) {
    return Refused("the file holds " + std::to_string(st.st_size) +
                   " bytes, more than any journal can (" + MiB(kMaxJournalBytes) + ")");
  }
  JournalFileRead read;
  read.state = JournalFileRead::State::kRead;
  read.text.resize(static_cast<size_t>(st.st_size));
  size_t done = 0;
  while (done < read.text.size()) {
    const ssize_t n = ::read(fd.get(), &read.text[done], read.text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Refused(std::strerror(errno));
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  // Read no further than the size found: a file that grows while it is
  // read is read as it was.
  read.text.resize(done);
  read.file = std::move(fd);
  return read;
}

}  // namespace zentavo
