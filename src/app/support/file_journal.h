#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/support/file_descriptor.h"
#include "history/draw_history.h"
#include "history/draw_store.h"
#include "history/journal.h"
#include "shell/program_services.h"

namespace zentavo {

// The journal of entered draws in a file of its own (see history/journal.h
// for the text). A save appends one line in one write and syncs it to disk
// before it reports success; a save that fails cuts the file back to where
// it was, so that nothing it wrote can ever replay.
class FileJournal : public JournalStorage {
 public:
  // At JournalPath(), taken now.
  FileJournal();
  explicit FileJournal(std::string path);

  // How many skipped lines Load names one by one before it only counts.
  static constexpr int kNamedSkippedLines = 20;

  // Replays the journal over history, writing a warning for each skipped
  // line (the first kNamedSkippedLines, then a count). No file is an empty
  // journal. False when the file is there but is refused (see
  // ReadJournalFile) or is no journal: saves are refused from then on, as
  // records added after lines that were never replayed would not replay
  // in their place.
  bool Load(DrawHistory& history, std::ostream& warnings);
  // Load, with the warnings kept for the caller to print.
  void Replay(DrawHistory& history, std::vector<std::string>* warnings) override;
  // That lines were skipped, or the whole file refused.
  std::string StartNotice() const override;
  // Lines that Load skipped.
  int skipped_lines() const { return skipped_lines_; }
  // Why saves are refused; empty while they are not.
  const std::string& refusal() const { return refusal_; }

  // From now on a save is refused unless this process holds the lock of
  // the running copy (single_instance.h) at that moment.
  void RequireInstanceLock() { require_lock_ = true; }

  bool RecordAppend(int index, const DrawRecord& record, std::string* error) override;
  bool RecordCorrection(int index, const DrawRecord& record, std::string* error) override;
  bool RecordRemoval(int index, const DrawRecord& record, std::string* error) override;
  bool FateUnknown() const override { return fate_unknown_; }
  std::string Name() const override { return path_; }

 protected:
  // fsync(2) of the journal; a test puts a failing disk in its place.
  virtual int SyncFile(int fd);

 private:
  bool Load(DrawHistory& history, const std::function<void(const std::string&)>& warn);
  bool Record(JournalRecordKind kind, int index, const DrawRecord& record, std::string* error);
  // The file at path_ opened for appending, when it is still the one this
  // run loaded and last wrote; otherwise why not in *error.
  bool OpenKnownFile(FileDescriptor* fd, std::string* error);
  // Cuts fd back to size and makes that durable.
  bool Truncate(int fd, int64_t size, std::string* error);
  // Undoes a failed write; when even that fails, the record may replay
  // and every further save is refused.
  void CutBack(int fd, std::string* error);

  std::string path_;
  std::string refusal_;  // why saves are refused; empty while they are not
  bool require_lock_ = false;
  bool fate_unknown_ = false;
  int skipped_lines_ = 0;
  // The journal as loaded or last written, held open so that no other
  // file can take its identity; not open while there is none.
  FileDescriptor file_;
  int64_t size_ = 0;           // its size when loaded or last written
  int64_t complete_size_ = 0;  // up to the newline of its last complete line
};

}  // namespace zentavo
