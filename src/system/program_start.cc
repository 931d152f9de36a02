/*
 * Brings the program up in a fixed order: lock, journal, main window, notice. The journal is
 * replayed before the history moves into RunningProgram, because opening the main window builds
 * the history's working copy. Without a lock service the lock counts as held; without a journal
 * there is neither replay nor notice.
 */
#include "system/program_start.h"

#include <utility>

#include "dateselect/data_entry_message.h"
#include "system/start_system.h"

namespace zentavo {

// app_ is handed desktop_ and history_, so both must stay declared before it.
RunningProgram::RunningProgram(DrawHistory history, Clock& clock, DrawStore* store)
    : history_(std::move(history)), app_(desktop_, history_, clock, store) {
  StartSystem(app_);
}

StartFindings TakeLockAndReplay(Services& services, DrawHistory& history) {
  StartFindings found;
  if (services.lock) {
    found.lock = services.lock->Take();
    // An unavailable lock does not stop the start; only its problem is recorded.
    if (found.lock == CopyLockState::kUnavailable) found.lock_problem = services.lock->Problem();
    // A second copy ends before it reads anything.
    if (found.lock == CopyLockState::kHeldElsewhere) return found;
  }
  if (services.journal) services.journal->Replay(history, &found.journal_warnings);
  return found;
}

StartedProgram StartProgram(Services& services, DrawHistory history) {
  StartedProgram started;
  started.found = TakeLockAndReplay(services, history);
  if (started.found.lock == CopyLockState::kHeldElsewhere) return started;
  started.program =
      std::make_unique<RunningProgram>(std::move(history), services.clock, services.journal);
  if (services.journal) ShowJournalNotice(started.program->app(), services.journal->StartNotice());
  return started;
}

void ShowJournalNotice(App& app, const std::string& text) {
  if (text.empty()) return;
  DialogTemplate dialog = EntryMessageDialog(text);
  dialog.name = "JournalNotice";
  dialog.caption = "Zentavo";
  app.desktop().RunModalDialog(app.main_window(), dialog);
}

}  // namespace zentavo
