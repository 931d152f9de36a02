// zentavo-cli journal undo: the newest entered draw taken away again, by a
// removal record in the journal, as the Delete key of the data entry
// calendar does.
#include <iostream>

#include "app/cli/cli_commands.h"
#include "app/cli/cli_options.h"
#include "app/support/file_journal.h"
#include "app/support/single_instance.h"
#include "history/draw_dates.h"

namespace zentavo::cli {
namespace {

// Reads the draw from history, so index must still be held when this is called.
std::string DrawText(const DrawHistory& history, int index) {
  std::string text = std::to_string(index) + " (" + DrawDateWords(index) + "):";
  for (uint8_t n : history.Archive(index).numbers) text += " " + std::to_string(n);
  return text;
}

}  // namespace

// Takes the lock, replays the journal, writes the removal record and then drops the draw from
// memory. The lock comes before the replay so that the newest draw found here is still the newest
// when its removal is recorded.
int RunJournalUndo(const std::vector<std::string>& args) {
  if (!args.empty()) {
    std::cerr << "zentavo-cli journal undo: takes no arguments\n";
    return kExitUsage;
  }
  // The running program holds the draw in memory: it must not be open.
  const InstanceLock lock = AcquireSingleInstanceLock();
  if (lock.status == InstanceLockStatus::kHeldByAnotherCopy) {
    std::cerr
        << "zentavo-cli journal undo: another copy of the program is running; close it first\n";
    return kExitLocked;
  }
  if (lock.status == InstanceLockStatus::kUnavailable) {
    std::cerr << "zentavo-cli journal undo: " << lock.error << "; nothing was removed\n";
    return kExitFailure;
  }
  DrawHistory history = DrawHistory::BuiltIn();
  FileJournal journal;
  journal.RequireInstanceLock();
  if (!journal.Load(history, std::cerr)) {
    std::cerr << "zentavo-cli journal undo: the journal " << journal.Name()
              << " cannot be written; nothing was removed\n";
    return kExitFailure;
  }
  const int newest = history.LastDrawIndex();
  // Built-in draws lie below the entered ones, so without an entered draw the newest is built in
  // and the command ends before anything is recorded.
  if (!history.CanRemoveNewest()) {
    std::cerr << "zentavo-cli journal undo: no entered draw is held; the newest draw, " << newest
              << " (" << DrawDateWords(newest) << "), is built in and cannot be removed\n";
    return kExitUsage;
  }
  std::string error;
  // The record goes to the journal before history changes: if the write fails, the draw has not
  // been dropped from memory or reported as removed.
  if (!journal.RecordRemoval(newest, history.Archive(newest), &error)) {
    // A failed write does not always mean that nothing was written, so the message promises an
    // unchanged journal only when its fate is known.
    std::cerr << "zentavo-cli journal undo: the removal of draw " << newest
              << " could not be written to " << journal.Name() << ": " << error
              << (journal.FateUnknown()
                      ? "; whether the draw is removed is known only at the next start\n"
                      : "; nothing was removed\n");
    return kExitFailure;
  }
  // The text is made before RemoveNewest, after which history no longer holds the draw at this
  // index.
  const std::string removed = DrawText(history, newest);
  history.RemoveNewest();
  std::cout << "removed draw " << removed << "; " << history.DrawCount() << " draws held\n";
  return kExitOk;
}

}  // namespace zentavo::cli
