// zentavo: the analyzer in a real window.
#include <iostream>

#include "app/support/file_journal.h"
#include "app/support/journal_notice.h"
#include "app/support/real_window_host.h"
#include "app/support/single_instance.h"
#include "app/support/system_clock.h"
#include "platform/desktop.h"
#include "platform/sdl/sdl_backend.h"
#include "shell/app.h"

int main() {
  using namespace zentavo;
  // A second copy ends at once and quietly, before any window exists.
  const InstanceLock lock = AcquireSingleInstanceLock();
  if (lock.status == InstanceLockStatus::kHeldByAnotherCopy) return 0;
  if (lock.status == InstanceLockStatus::kUnavailable) {
    std::cerr << "zentavo: " << lock.error << "; saves are refused in this run\n";
  }

  FileJournal journal;
  journal.RequireInstanceLock();
  DrawHistory history = DrawHistory::BuiltIn();
  journal.Load(history, std::cerr);

  SystemClock clock;
  Desktop desktop;
  App app(desktop, history, clock, &journal);
  app.Start();
  ShowJournalNotice(app, journal);
  RealWindowHost host(app);
  return RunSdlBackend(desktop, "Calvoria 'Zentavo' Lottery Analyzer", &host);
}
