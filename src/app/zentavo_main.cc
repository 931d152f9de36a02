// zentavo: the analyzer in a real window.
#include <iostream>
#include <optional>

#include "app/support/huge_pixel_pages.h"
#include "app/support/native_services.h"
#include "app/support/raise_request.h"
#include "app/support/real_window_host.h"
#include "app/support/start_options.h"
#include "platform/desktop.h"
#include "platform/sdl/sdl_backend.h"
#include "resources/pictures.h"
#include "system/program_start.h"

int main(int argc, char** argv) {
  using namespace zentavo;
  if (std::optional<int> answered = AnswerStartOptions(argc, argv)) return *answered;
  UseHugePixelPages();
  NativeServices services;
  StartedProgram started = StartProgram(services.services(), DrawHistory::BuiltIn());
  // A second copy ends at once, before any window exists, and brings the
  // running copy's window to the front.
  if (started.found.lock == CopyLockState::kHeldElsewhere) {
    std::cerr << "zentavo: the analyzer is already running\n";
    RequestRaise();
    return 0;
  }
  std::optional<RaiseListener> raise_listener;
  if (started.found.lock == CopyLockState::kUnavailable) {
    std::cerr << "zentavo: " << started.found.lock_problem << "; saves are refused in this run\n";
  } else {
    raise_listener.emplace(RequestSdlWindowRaise);
  }
  for (const std::string& warning : started.found.journal_warnings) std::cerr << warning << "\n";

  RunningProgram& program = *started.program;
  RealWindowHost host(program.app());
  return RunSdlBackend(program.desktop(), "Calvoria 'Zentavo' Lottery Analyzer", ProgramIconImage(),
                       &host);
}
