/*
 * Keeps entered draws in an append-only file and replays them into the history at the start. Load
 * records which file was read, its length and where its last complete line ends; every later save
 * goes through Record, which first checks that the path still holds that same file at that length.
 * A save is confirmed only after its bytes are synced, and a failed one is cut off again. Once
 * refusal_ is set, by a failed load or a failed cut, Record turns down every save.
 */
#include "app/support/file_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <utility>

#include "app/support/data_paths.h"
#include "app/support/journal_file_reader.h"
#include "app/support/single_instance.h"

namespace zentavo {

namespace {

constexpr mode_t kPrivateFile = 0600;

constexpr const char* kRestart = "; restart the program to load the journal again";

std::string SystemError() { return std::strerror(errno); }

// Only an interrupted write is retried. A short write is a failure, not continued as in a loop,
// and the caller then cuts the partial record off.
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

// An inode number is unique only within its device, so both must agree.
bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

FileJournal::FileJournal() : FileJournal(JournalPath()) {}

FileJournal::FileJournal(std::string path) : path_(std::move(path)) {}

int FileJournal::SyncFile(int fd) { return fsync(fd); }

bool FileJournal::Load(DrawHistory& history, std::ostream& warnings) {
  return Load(history, [&](const std::string& warning) { warnings << warning << "\n"; });
}

void FileJournal::Replay(DrawHistory& history, std::vector<std::string>* warnings) {
  Load(history, [&](const std::string& warning) { warnings->push_back(warning); });
}

bool FileJournal::Load(DrawHistory& history, const std::function<void(const std::string&)>& warn) {
  JournalFileRead read = ReadJournalFile(path_);
  // No journal yet is a success: file_ stays closed, which tells the first save to create the
  // file.
  if (read.state == JournalFileRead::State::kAbsent) return true;
  if (read.state == JournalFileRead::State::kRefused) {
    refusal_ = "the journal could not be read when the program started (" + read.problem + ")";
    warn("zentavo: " + path_ + ": " + read.problem +
         "; no entered draws were replayed, and saves are refused");
    return false;
  }
  skipped_lines_ = 0;
  const ReplayCounts counts =
      ReplayJournalLines(read.text, history, [&](const JournalLineOutcome& line) {
        // Every skipped line is counted, but only the first kNamedSkippedLines are named; the rest
        // are summed up in one warning below.
        if (line.applied) return;
        if (++skipped_lines_ <= kNamedSkippedLines) {
          warn("zentavo: " + path_ + ": " + line.reason + "; skipped");
        }
      });
  if (skipped_lines_ > kNamedSkippedLines) {
    const int more = skipped_lines_ - kNamedSkippedLines;
    warn("zentavo: " + path_ + ": ... and " + std::to_string(more) +
         (more == 1 ? " more line" : " more lines") +
         " skipped; zentavo-cli journal lists them all");
  }
  if (!counts.header_valid) {
    refusal_ = "the file is not a zentavo journal";
    return false;
  }
  size_ = static_cast<int64_t>(read.text.size());
  // An unfinished last line lies past this point: "abc\nde" has size 6 and complete size 4. With
  // no newline at all, rfind gives npos, and npos + 1 wraps to 0.
  complete_size_ = static_cast<int64_t>(read.text.rfind('\n') + 1);
  // Keeping the loaded file open also keeps its inode from being reused, so the identity check
  // before each save cannot mistake a new file for it.
  file_ = std::move(read.file);
  return true;
}

std::string FileJournal::StartNotice() const {
  if (!refusal_.empty()) {
    return "The draws entered earlier could not be loaded from " + path_ + ": " + refusal_ +
           ". No draw can be saved in this run. zentavo-cli journal says more.";
  }
  if (skipped_lines_ > 0) {
    const bool one = skipped_lines_ == 1;
    return std::to_string(skipped_lines_) + (one ? " line of " : " lines of ") + path_ +
           " could not be replayed and " + (one ? "was" : "were") +
           " skipped. zentavo-cli journal lists them.";
  }
  return {};
}

bool FileJournal::RecordAppend(int index, const DrawRecord& record, std::string* error) {
  return Record(JournalRecordKind::kAppend, index, record, error);
}

bool FileJournal::RecordCorrection(int index, const DrawRecord& record, std::string* error) {
  return Record(JournalRecordKind::kCorrect, index, record, error);
}

bool FileJournal::RecordRemoval(int index, const DrawRecord& record, std::string* error) {
  return Record(JournalRecordKind::kRemove, index, record, error);
}

// Opens the path afresh for each save, so that a record never goes into a file that has since lost
// its name. On success fd is open for appending; file_ is left for Record to update.
bool FileJournal::OpenKnownFile(FileDescriptor* fd, std::string* error) {
  if (!file_.ok()) {
    // There was no journal: the first save makes it, and only it.
    *fd = FileDescriptor(open(path_.c_str(),
                              O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                              kPrivateFile));
    // Whatever the umask: a journal that the next start cannot read would
    // lose every draw saved in it.
    if (fd->ok()) {
      fchmod(fd->get(), kPrivateFile);
      return true;
    }
    *error = errno == EEXIST ? std::string(
                                   "something was put at the journal's path since the "
                                   "program started") +
                                   kRestart
                             : SystemError();
    return false;
  }
  *fd =
      FileDescriptor(open(path_.c_str(), O_RDWR | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  // ENOENT (nothing there) and ELOOP (a symbolic link, because of O_NOFOLLOW) fall through to the
  // message about a moved or replaced journal, which tells more than the system's text.
  if (!fd->ok() && errno != ENOENT && errno != ELOOP) {
    *error = SystemError();
    return false;
  }
  struct stat known;
  struct stat there;
  if (!fd->ok() || fstat(file_.get(), &known) != 0 || fstat(fd->get(), &there) != 0 ||
      !SameFile(known, there)) {
    *error = std::string("the journal was moved, deleted or replaced since the program loaded it") +
             kRestart;
    return false;
  }
  if (there.st_size != size_) {
    *error = std::string(
                 "the journal was changed by another program since this one last wrote "
                 "it") +
             kRestart;
    return false;
  }
  return true;
}

bool FileJournal::Truncate(int fd, int64_t size, std::string* error) {
  if (ftruncate(fd, static_cast<off_t>(size)) != 0 || SyncFile(fd) != 0) {
    *error = SystemError();
    return false;
  }
  return true;
}

// Works because size_ still holds the length from before the failed write; Record advances it only
// after success. If the cut fails too, refusal_ blocks later saves, while fate_unknown_ speaks
// only for the latest one, as Record resets it.
void FileJournal::CutBack(int fd, std::string* error) {
  std::string why;
  if (Truncate(fd, size_, &why)) return;
  fate_unknown_ = true;
  *error += "; what was written could not be taken back (" + why + ")";
  refusal_ =
      "an earlier save of this run failed and could not be undone, so the journal may "
      "hold that draw; no further draw can be saved until the program is restarted";
}

bool FileJournal::Record(JournalRecordKind kind, int index, const DrawRecord& record,
                         std::string* error) {
  // Must start empty: further down, an empty error after a failure means that only errno knows the
  // reason.
  error->clear();
  fate_unknown_ = false;
  if (!refusal_.empty()) {
    *error = refusal_;
    return false;
  }
  if (require_lock_) {
    const std::string problem = SingleInstanceLockProblem();
    if (!problem.empty()) {
      *error = "saves are refused in this run: " + problem;
      return false;
    }
  }
  const std::string directory = ParentDirectory(path_);
  if (!MakeDirectories(directory, error)) return false;
  FileDescriptor fd;
  if (!OpenKnownFile(&fd, error)) return false;
  // Taken before file_ can be replaced, since the failure path below needs it as well.
  const bool new_file = !file_.ok();
  if (new_file) size_ = complete_size_ = 0;
  // A line that a crash left unfinished was never confirmed: it goes, so
  // that the record written after it cannot complete it.
  if (complete_size_ != size_) {
    const bool cut = Truncate(fd.get(), complete_size_, error);
    struct stat st;
    // Asked of the file even when the cut failed, as the file may be shorter already with only the
    // sync failing. A stale size_ would make the next save believe another program had changed the
    // journal.
    if (fstat(fd.get(), &st) == 0) size_ = st.st_size;
    if (!cut) return false;
  }
  // The header goes in front whenever the file is empty: newly made, left empty by a failed first
  // save, or cut back to 0. Header and record go out in one write.
  const std::string text = (size_ == 0 ? std::string(kJournalHeaderLine) : "") +
                           FormatJournalRecord(kind, index, record);
  // A start refuses a journal past the bound whole: this save and every one
  // before it would be lost.
  if (size_ + static_cast<int64_t>(text.size()) > kMaxJournalBytes) {
    *error = JournalTooLarge(size_ + static_cast<int64_t>(text.size()));
    return false;
  }
  // The order matters: bytes first, then their sync, then the name of a new file. Success is
  // reported only when all that apply have worked.
  if (!WriteAll(fd.get(), text, error) || SyncFile(fd.get()) != 0 ||
      (new_file && !SyncDirectory(directory, error))) {
    // SyncFile leaves no text, so errno is read here, before CutBack makes calls that could
    // overwrite it.
    if (error->empty()) *error = SystemError();
    CutBack(fd.get(), error);
    // Without this the next save would try to create the file again, and O_EXCL would refuse the
    // one made here.
    if (new_file) file_ = std::move(fd);  // an empty journal now, and ours
    return false;
  }
  size_ += static_cast<int64_t>(text.size());
  complete_size_ = size_;
  // The move swaps the descriptors, so the earlier one is closed when fd goes out of scope.
  file_ = std::move(fd);
  return true;
}

}  // namespace zentavo
