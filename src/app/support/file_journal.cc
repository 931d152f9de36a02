#include "app/support/file_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <utility>

#include "app/support/data_paths.h"

namespace zentavo {

namespace {

constexpr mode_t kPrivateFile = 0600;

std::string SystemError() { return std::strerror(errno); }

// Closes the descriptor when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }

 private:
  int fd_;
};

bool ReadWholeFile(int fd, std::string* text, std::string* error) {
  char buffer[1 << 16];
  while (true) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      *error = SystemError();
      return false;
    }
    text->append(buffer, static_cast<size_t>(n));
  }
}

bool ReadAt(int fd, off_t offset, size_t length, std::string* bytes, std::string* error) {
  bytes->assign(length, '\0');
  size_t done = 0;
  while (done < length) {
    const ssize_t n = pread(fd, &(*bytes)[done], length - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      *error = n < 0 ? SystemError() : "the file ended while it was being read";
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// What to write before the record so that it lands on a line of its own
// under the header: the header itself for a new file, a newline after a
// line that a cut-short write left unfinished.
bool PrefixFor(int fd, off_t size, std::string* prefix, std::string* error) {
  if (size == 0) {
    *prefix = std::string(kJournalHeaderLine);
    return true;
  }
  const std::string not_a_journal = "the file is not a zentavo journal";
  if (size < static_cast<off_t>(kJournalHeaderLine.size())) {
    *error = not_a_journal;
    return false;
  }
  std::string head;
  if (!ReadAt(fd, 0, kJournalHeaderLine.size(), &head, error)) return false;
  if (head != kJournalHeaderLine) {
    *error = not_a_journal;
    return false;
  }
  std::string last;
  if (!ReadAt(fd, size - 1, 1, &last, error)) return false;
  prefix->assign(last == "\n" ? "" : "\n");
  return true;
}

bool WriteAll(int fd, const std::string& text, std::string* error) {
  ssize_t n;
  do {
    n = write(fd, text.data(), text.size());
  } while (n < 0 && errno == EINTR);
  if (n < 0) {
    *error = SystemError();
    return false;
  }
  if (static_cast<size_t>(n) != text.size()) {
    // The unfinished line is skipped on replay and closed by the next save.
    *error = "the write was cut short (the disk may be full)";
    return false;
  }
  return true;
}

// Makes a new file's name as durable as its contents.
bool SyncDirectory(const std::string& directory, std::string* error) {
  FileDescriptor dir(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.ok() || fsync(dir.get()) != 0) {
    *error = SystemError();
    return false;
  }
  return true;
}

}  // namespace

FileJournal::FileJournal() : FileJournal(JournalPath()) {}

FileJournal::FileJournal(std::string path) : path_(std::move(path)) {}

bool FileJournal::Load(DrawHistory& history, std::ostream& warnings) {
  // O_NONBLOCK: a pipe put in the journal's place must not hold up the start.
  FileDescriptor fd(open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  std::string text;
  std::string error;
  struct stat st;
  if (!fd.ok()) {
    if (errno == ENOENT) return true;
    error = SystemError();
  } else if (fstat(fd.get(), &st) != 0) {
    error = SystemError();
  } else if (!S_ISREG(st.st_mode)) {
    error = "not a regular file";  // reading a pipe or a device might never end
  } else {
    ReadWholeFile(fd.get(), &text, &error);
  }
  if (!error.empty()) {
    refusal_ = "the journal could not be read when the program started (" + error + ")";
    warnings << "zentavo: " << path_ << ": " << error << "; no entered draws were replayed\n";
    return false;
  }
  const ReplayResult result = ReplayJournal(text, history);
  for (const JournalLineOutcome& line : result.lines) {
    if (!line.applied) warnings << "zentavo: " << path_ << ": " << line.reason << "; skipped\n";
  }
  if (!result.header_valid) {
    refusal_ = "the file is not a zentavo journal";
    return false;
  }
  return true;
}

bool FileJournal::RecordAppend(int index, const DrawRecord& record, std::string* error) {
  return Record(JournalRecordKind::kAppend, index, record, error);
}

bool FileJournal::RecordCorrection(int index, const DrawRecord& record, std::string* error) {
  return Record(JournalRecordKind::kCorrect, index, record, error);
}

bool FileJournal::Record(JournalRecordKind kind, int index, const DrawRecord& record,
                         std::string* error) {
  error->clear();
  if (!refusal_.empty()) {
    *error = refusal_;
    return false;
  }
  const std::string directory = ParentDirectory(path_);
  if (!MakeDirectories(directory, error)) return false;
  FileDescriptor fd(
      open(path_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kPrivateFile));
  struct stat st;
  if (!fd.ok() || fstat(fd.get(), &st) != 0) {
    *error = SystemError();
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    *error = "not a regular file";
    return false;
  }
  std::string text;
  if (!PrefixFor(fd.get(), st.st_size, &text, error)) return false;
  text += FormatJournalRecord(kind, index, record);
  if (!WriteAll(fd.get(), text, error)) return false;
  if (fsync(fd.get()) != 0) {
    *error = SystemError();
    return false;
  }
  return st.st_size != 0 || SyncDirectory(directory, error);
}

}  // namespace zentavo
