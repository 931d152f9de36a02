// zentavo: the analyzer in a real window.
#include <iostream>
#include <optional>

#include "app/support/file_journal.h"
#include "app/support/journal_notice.h"
#include "app/support/raise_request.h"
#include "app/support/real_window_host.h"
#include "app/support/single_instance.h"
#include "app/support/start_options.h"
#include "app/support/system_clock.h"
#include "platform/desktop.h"
#include "platform/sdl/sdl_backend.h"
#include "resources/pictures.h"
#include "shell/app.h"
#include "system/start_system.h"

int main(int argc, char** argv) {
  using namespace zentavo;
  if (std::optional<int> answered = AnswerStartOptions(argc, argv)) return *answered;
  // A second copy ends at once, before any window exists, and brings the
  // running copy's window to the front.
  const InstanceLock lock = AcquireSingleInstanceLock();
  if (lock.status == InstanceLockStatus::kHeldByAnotherCopy) {
    std::cerr << "zentavo: the analyzer is already running\n";
    RequestRaise();
    return 0;
  }
  std::optional<RaiseListener> raise_listener;
  if (lock.status == InstanceLockStatus::kUnavailable) {
    std::cerr << "zentavo: " << lock.error << "; saves are refused in this run\n";
  } else {
    raise_listener.emplace(RequestSdlWindowRaise);
  }

  FileJournal journal;
  journal.RequireInstanceLock();
  DrawHistory history = DrawHistory::BuiltIn();
  journal.Load(history, std::cerr);

  SystemClock clock;
  Desktop desktop;
  App app(desktop, history, clock, &journal);
  StartSystem(app);
  ShowJournalNotice(app, journal);
  RealWindowHost host(app);
  return RunSdlBackend(desktop, "Calvoria 'Zentavo' Lottery Analyzer", ProgramIconImage(), &host);
}
