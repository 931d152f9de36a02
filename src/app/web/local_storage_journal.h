#pragma once

#include <string>
#include <vector>

#include "history/draw_history.h"
#include "history/draw_store.h"
#include "history/journal.h"
#include "shell/program_services.h"

namespace zentavo {

// The journal of entered draws kept in the browser's localStorage, in the
// same text as the journal file of the real window, one item holding the
// whole text. Only the tab holding the tab lock writes to it.
class LocalStorageJournal : public JournalStorage {
 public:
  explicit LocalStorageJournal(std::string key);

  // Replays the stored journal over history, adding a line to warnings for
  // every skipped line. The item is never rewritten here.
  void Replay(DrawHistory& history, std::vector<std::string>* warnings) override;
  // The page's console carries the warnings; the tab shows no notice.
  std::string StartNotice() const override { return {}; }

  bool RecordAppend(int index, const DrawRecord& record, std::string* error) override;
  bool RecordCorrection(int index, const DrawRecord& record, std::string* error) override;
  bool RecordRemoval(int index, const DrawRecord& record, std::string* error) override;
  // Appends records as draws first_index, first_index + 1, ... in one write
  // of the item: all of them or, on failure, none.
  bool RecordAppends(int first_index, const std::vector<DrawRecord>& records, std::string* error);
  std::string Name() const override;

 private:
  // Refuses the whole stored text: replaying part of it, or writing over
  // it, would lose what was saved.
  void RefuseStoredText(const std::string& why, std::vector<std::string>* warnings);
  bool AddLines(const std::string& lines, std::string* error);

  std::string key_;
  // The text as this tab last read or wrote it: a save finding anything
  // else would add to a journal that this tab's history does not reflect.
  std::string known_text_;
  std::string refusal_;  // why nothing may be added, when something forbids it
};

}  // namespace zentavo
