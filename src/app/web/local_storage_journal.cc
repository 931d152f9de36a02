/*
 * Keeps the entered draws as one journal text in a single localStorage item. Replay reads that
 * item, applies it to the history and remembers the raw text in known_text_. Each kind of save
 * formats its lines and passes them to AddLines, which reads the item again, compares it with
 * known_text_ and writes the whole text back. A replay that fails sets refusal_, which blocks all
 * later saves, so Replay has to run before the first save.
 */
#include "app/web/local_storage_journal.h"

#include "history/stored_text.h"
#include "platform/web/local_storage.h"

namespace zentavo {

LocalStorageJournal::LocalStorageJournal(std::string key) : key_(std::move(key)) {}

std::string LocalStorageJournal::Name() const {
  return "the browser's local storage (item " + key_ + ")";
}

void LocalStorageJournal::Replay(DrawHistory& history, std::vector<std::string>* warnings) {
  std::string text;
  switch (ReadLocalStorage(key_, &text)) {
    // Nothing is refused and known_text_ stays empty, so a later save may start the journal.
    case StorageRead::kAbsent: return;
    case StorageRead::kFailed:
      refusal_ = "the browser does not let this page use its local storage (" + text + ")";
      warnings->push_back("zentavo: " + Name() + " cannot be read: " + text +
                          "; the built-in history is shown");
      return;
    case StorageRead::kNotText: RefuseStoredText(text, warnings); return;
    case StorageRead::kFound: break;
  }
  const std::string unreadable = UnreadableTextReason(text);
  if (!unreadable.empty()) {
    RefuseStoredText(unreadable, warnings);
    return;
  }
  // This is the raw text, skipped lines included, because AddLines compares it with the item
  // itself and not with what was applied.
  known_text_ = text;
  ReplayResult result = ReplayJournal(text, history);
  for (const JournalLineOutcome& outcome : result.lines) {
    if (!outcome.applied) warnings->push_back("zentavo: " + Name() + ": skipped " + outcome.reason);
  }
  if (!result.header_valid) {
    // Lines added to it would never be replayed: keep it as found.
    refusal_ = "it does not begin with the journal's header line and is kept as it is";
  }
}

void LocalStorageJournal::RefuseStoredText(const std::string& why,
                                           std::vector<std::string>* warnings) {
  refusal_ = "the stored journal cannot be read as it was written (" + why +
             "); it is kept as it is, and no draw can be saved";
  warnings->push_back("zentavo: " + Name() + " cannot be read as it was written: " + why +
                      "; nothing of it is replayed, it is kept as it is, and saves are refused");
}

bool LocalStorageJournal::RecordAppend(int index, const DrawRecord& record, std::string* error) {
  return AddLines(FormatJournalRecord(JournalRecordKind::kAppend, index, record), error);
}

bool LocalStorageJournal::RecordCorrection(int index, const DrawRecord& record,
                                           std::string* error) {
  return AddLines(FormatJournalRecord(JournalRecordKind::kCorrect, index, record), error);
}

bool LocalStorageJournal::RecordRemoval(int index, const DrawRecord& record, std::string* error) {
  return AddLines(FormatJournalRecord(JournalRecordKind::kRemove, index, record), error);
}

bool LocalStorageJournal::RecordAppends(int first_index, const std::vector<DrawRecord>& records,
                                        std::string* error) {
  std::string lines;
  // With first_index 100, three records become lines for draws 100, 101 and 102, joined before the
  // single AddLines call.
  for (size_t i = 0; i < records.size(); ++i)
    lines += FormatJournalRecord(JournalRecordKind::kAppend, first_index + static_cast<int>(i),
                                 records[i]);
  return AddLines(lines, error);
}

bool LocalStorageJournal::AddLines(const std::string& lines, std::string* error) {
  if (!refusal_.empty()) {
    *error = refusal_;
    return false;
  }
  std::string current;
  StorageRead read = ReadLocalStorage(key_, &current);
  // On these two results current holds the reason and not the journal. An absent item passes on to
  // the comparison below.
  if (read == StorageRead::kFailed || read == StorageRead::kNotText) {
    *error = current;
    return false;
  }
  if (current != known_text_) {
    *error = "another tab or window has changed it since this page was opened; reload the page";
    return false;
  }
  // A last line cut short was never confirmed: it goes, since closing it
  // could make a record of it. (npos + 1 is 0.)
  std::string text = current.substr(0, current.rfind('\n') + 1);
  // Nothing is left when the item was absent or held no line break. The header must come first,
  // since a replay without it refuses all later saves.
  if (text.empty()) text = std::string(kJournalHeaderLine);
  text += lines;
  if (!WriteLocalStorage(key_, text, error)) return false;
  // Updated only after the write succeeded: otherwise the next save would take the item for one
  // changed by another tab.
  known_text_ = text;
  return true;
}

}  // namespace zentavo
