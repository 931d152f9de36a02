// zentavo: the analyzer in a real window.
#include <iostream>
#include <optional>
#include <string>

#include "app/accessibility_companion.h"
#include "app/support/huge_pixel_pages.h"
#include "app/support/native_services.h"
#include "app/support/private_data.h"
#include "app/support/raise_request.h"
#include "app/support/real_window_host.h"
#include "app/support/start_options.h"
#include "app/support/window_settings.h"
#include "platform/desktop.h"
#include "platform/sdl/sdl_backend.h"
#include "resources/pictures.h"
#include "system/program_start.h"

int main(int argc, char** argv) {
  using namespace zentavo;
  StartOptions options;
  if (std::optional<int> answered = AnswerStartOptions(argc, argv, &options)) return *answered;
  UseHugePixelPages();
  // Files that another user could have put there or can change would make
  // that user's lock or journal this program's: it does not start over them.
  const PrivacyProblem problem = DataFilesProblem();
  if (problem.found()) {
    std::cerr << RefusalText("zentavo", problem);
    return 1;
  }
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
  const std::string title = "Calvoria 'Zentavo' Lottery Analyzer";
  AccessibilityCompanion screen_reader(program.app(), title);
  SdlWindowOptions window;
  window.scale = options.scale;
  std::string warning;
  window.remembered = LoadWindowSettings(&warning);
  if (!warning.empty()) std::cerr << "zentavo: " << warning << "\n";
  window.remember = [](const HostWindowChoice& choice) {
    std::string error;
    if (!SaveWindowSettings(choice, &error)) {
      std::cerr << "zentavo: the window's size was not kept for the next start: " << error << "\n";
    }
  };
  return RunSdlBackend(program.desktop(), title, ProgramIconImage(), &host, &screen_reader, window);
}
