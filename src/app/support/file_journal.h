#pragma once

#include <iosfwd>
#include <string>

#include "history/draw_history.h"
#include "history/draw_store.h"
#include "history/journal.h"

namespace zentavo {

// The journal of entered draws in a file of its own (see history/journal.h
// for the text). A save appends one line in one write and syncs it to disk
// before it reports success; nothing ever rewrites or truncates the file.
class FileJournal : public DrawStore {
 public:
  // At JournalPath(), taken now.
  FileJournal();
  explicit FileJournal(std::string path);

  // Replays the journal over history, writing a warning for each skipped
  // line. No file is an empty journal. False when the file is there but
  // cannot be read or is no journal: saves are refused from then on, as
  // records added after lines that were never replayed would not replay
  // in their place.
  bool Load(DrawHistory& history, std::ostream& warnings);

  bool RecordAppend(int index, const DrawRecord& record, std::string* error) override;
  bool RecordCorrection(int index, const DrawRecord& record, std::string* error) override;
  std::string Name() const override { return path_; }

 private:
  bool Record(JournalRecordKind kind, int index, const DrawRecord& record, std::string* error);

  std::string path_;
  std::string refusal_;  // why saves are refused; empty while they are not
};

}  // namespace zentavo
