#pragma once

#include <memory>
#include <string>
#include <vector>

#include "history/draw_history.h"
#include "platform/desktop.h"
#include "shell/app.h"
#include "shell/program_services.h"

namespace zentavo {

// The program running over its own copy of the history, its main window
// open.
class RunningProgram {
 public:
  RunningProgram(DrawHistory history, Clock& clock, DrawStore* store);
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  Desktop& desktop() { return desktop_; }
  App& app() { return app_; }

 private:
  DrawHistory history_;
  Desktop desktop_;
  App app_;
};

// What the start found, for each program to say in its own words.
struct StartFindings {
  CopyLockState lock = CopyLockState::kHeld;
  std::string lock_problem;  // why, for kUnavailable
  std::vector<std::string> journal_warnings;
};

// Takes the lock and, unless another copy holds it, replays the journal
// over history.
StartFindings TakeLockAndReplay(Services& services, DrawHistory& history);

struct StartedProgram {
  StartFindings found;
  // Null when another copy holds the lock: nothing was started.
  std::unique_ptr<RunningProgram> program;
};

// The start of every program: the lock, the journal replayed over history,
// the main window, and the journal's notice over it.
StartedProgram StartProgram(Services& services, DrawHistory history);

// Tells the user in a message box over the main window; nothing when text
// is empty.
void ShowJournalNotice(App& app, const std::string& text);

}  // namespace zentavo
