#include <iostream>
#include <memory>

#include "app/cli/cli_commands.h"
#include "app/cli/cli_options.h"
#include "app/cli/fixed_clock.h"
#include "app/support/file_journal.h"
#include "app/support/single_instance.h"
#include "app/support/system_clock.h"
#include "platform/desktop.h"
#include "platform/headless/action_script.h"
#include "platform/png/png_writer.h"
#include "shell/app.h"

namespace zentavo::cli {

int RunRender(const std::vector<std::string>& args) {
  Options options;
  std::string error;
  if (!ParseOptions(args, {"--actions", "--clock"}, {"--client"}, &options, &error)) {
    std::cerr << "zentavo-cli render: " << error << "\n";
    return kExitUsage;
  }
  if (options.positional.size() != 1) {
    std::cerr << "zentavo-cli render: give exactly one output file\n"
                 "usage: zentavo-cli render [--actions \"ACTION ...\"] [--client] [--clock N] OUT.png\n";
    return kExitUsage;
  }
  std::vector<Action> actions;
  if (!ParseActions(options.Value("--actions").value_or(""), &actions, &error)) {
    std::cerr << "zentavo-cli render: " << error << "\n";
    return kExitUsage;
  }
  std::unique_ptr<Clock> clock;
  if (auto fixed = options.Value("--clock")) {
    int hundredths = 0;
    if (!ParseNumber(*fixed, 0, 8639999, &hundredths)) {
      std::cerr << "zentavo-cli render: --clock takes hundredths of a second 0..8639999\n";
      return kExitUsage;
    }
    clock = std::make_unique<FixedClock>(hundredths);
  } else {
    clock = std::make_unique<SystemClock>();
  }
  // A render runs the program itself, saves included, so it holds the lock.
  const InstanceLock lock = AcquireSingleInstanceLock();
  if (lock.status == InstanceLockStatus::kHeldByAnotherCopy) {
    std::cerr << "zentavo-cli render: another copy of the program is running\n";
    return kExitLocked;
  }
  if (lock.status == InstanceLockStatus::kUnavailable) {
    std::cerr << "zentavo-cli render: " << lock.error << "; saves are refused in this run\n";
  }
  FileJournal journal;
  journal.RequireInstanceLock();
  DrawHistory history = DrawHistory::BuiltIn();
  journal.Load(history, std::cerr);

  Desktop desktop;
  App app(desktop, history, *clock, &journal);
  app.Start();
  desktop.Update();
  for (const Action& action : actions) {
    if (!ApplyAction(desktop, action, &error)) {
      std::cerr << "zentavo-cli render: " << error << "\n";
      return kExitUsage;
    }
  }
  desktop.Update();
  const std::string& out = options.positional[0];
  bool written = false;
  if (options.Has("--client")) {
    Window* top = desktop.TopWindow();
    if (!top) {
      std::cerr << "zentavo-cli render: no window is open\n";
      return kExitUsage;
    }
    written = WritePng(out, top->client_surface(), &error);
  } else {
    written = WritePng(out, desktop.screen(), &error);
  }
  if (!written) {
    std::cerr << "zentavo-cli render: " << error << "\n";
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace zentavo::cli
