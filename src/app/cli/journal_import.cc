/*
 * Adds new draws to the journal by building its whole next text in memory, proving that text by a
 * replay, and then replacing the file. The size limit and the replay are checked before the
 * replacement, so a failure in either leaves the journal as it was.
 */
#include "app/cli/journal_import.h"

#include <utility>

#include "app/support/atomic_file.h"
#include "app/support/data_paths.h"
#include "app/support/journal_file_reader.h"
#include "history/journal.h"

namespace zentavo::cli {

namespace {

constexpr mode_t kPrivateFile = 0600;

// Replays text over a fresh built-in history and compares the result, draw by draw, with history
// followed by draws. The count is compared first, which keeps draws[i - first] within bounds.
bool Replays(const std::string& text, const DrawHistory& history,
             const std::vector<DrawRecord>& draws) {
  DrawHistory replayed = DrawHistory::BuiltIn();
  ReplayJournal(text, replayed);
  const int first = history.DrawCount();
  if (replayed.DrawCount() != first + static_cast<int>(draws.size())) return false;
  for (int i = 0; i < replayed.DrawCount(); ++i) {
    const DrawRecord& expected = i < first ? history.Archive(i) : draws[i - first];
    if (replayed.Archive(i) != expected) return false;
  }
  return true;
}

}  // namespace

ImportOutcome AppendDrawsToJournal(const std::string& path, const DrawHistory& history,
                                   const std::vector<DrawRecord>& draws, std::string* error) {
  // The same reading as the start's, so the import adds to exactly the
  // journal a start would replay.
  JournalFileRead read = ReadJournalFile(path);
  switch (read.state) {
    case JournalFileRead::State::kRefused:
      *error = path + ": " + read.problem;
      return ImportOutcome::kNothingAdded;
    case JournalFileRead::State::kAbsent:
      if (!MakeDirectories(ParentDirectory(path), error)) return ImportOutcome::kNothingAdded;
      break;
    case JournalFileRead::State::kRead: break;
  }
  std::string text = std::move(read.text);
  // A last line without its newline is a save that was never confirmed and
  // never replays; the new records must not complete it.
  text.erase(text.find_last_of('\n') + 1);
  // Without a newline in the text, find_last_of gives npos, and npos + 1 wraps to 0, so the erase
  // above empties it and the header has to be written anew.
  if (text.empty()) text = kJournalHeaderLine;
  // Indexes start at 0, so the count is the next free one: with 100 draws held, two new draws get
  // 100 and 101.
  int index = history.DrawCount();
  for (const DrawRecord& draw : draws) {
    text += FormatJournalRecord(JournalRecordKind::kAppend, index++, draw);
  }
  if (static_cast<int64_t>(text.size()) > kMaxJournalBytes) {
    *error = path + ": " + JournalTooLarge(static_cast<int64_t>(text.size()));
    return ImportOutcome::kNothingAdded;
  }
  if (!Replays(text, history, draws)) {
    *error = path + ": the journal changed while the import ran";
    return ImportOutcome::kNothingAdded;
  }
  switch (ReplaceFileAtomically(path, text, kPrivateFile, error)) {
    case ReplaceOutcome::kReplaced: return ImportOutcome::kAdded;
    case ReplaceOutcome::kNotSynced: return ImportOutcome::kNotSynced;
    case ReplaceOutcome::kLeftAsItWas: break;
  }
  // Reached when the file was left as it was; ReplaceFileAtomically was given error to fill.
  return ImportOutcome::kNothingAdded;
}

}  // namespace zentavo::cli
