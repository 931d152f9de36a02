// zentavo: the analyzer in a real window.
#include <iostream>
#include <optional>

#include "app/support/file_journal.h"
#include "app/support/raise_request.h"
#include "app/support/single_instance.h"
#include "app/support/start_options.h"
#include "app/support/system_clock.h"
#include "platform/desktop.h"
#include "platform/sdl/sdl_backend.h"
#include "shell/app.h"

int main(int argc, char** argv) {
  using namespace zentavo;
  if (std::optional<int> answered = AnswerStartOptions(argc, argv)) return *answered;
  // A second copy ends at once, before any window exists, and brings the
  // running copy's window to the front.
  if (!AcquireSingleInstanceLock()) {
    std::cerr << "zentavo: the analyzer is already running\n";
    RequestRaise();
    return 0;
  }
  RaiseListener raise_listener(RequestSdlWindowRaise);

  FileJournal journal;
  DrawHistory history = DrawHistory::BuiltIn();
  journal.Load(history, std::cerr);

  SystemClock clock;
  Desktop desktop;
  App app(desktop, history, clock, &journal);
  app.Start();
  return RunSdlBackend(desktop, "Calvoria 'Zentavo' Lottery Analyzer");
}
