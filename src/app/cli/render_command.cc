#include <sys/stat.h>

#include <iostream>
#include <memory>

#include "app/cli/cli_commands.h"
#include "app/cli/cli_options.h"
#include "app/cli/fixed_clock.h"
#include "app/cli/watched_store.h"
#include "app/support/atomic_file.h"
#include "app/support/data_paths.h"
#include "app/support/native_services.h"
#include "app/support/raise_request.h"
#include "app/support/same_file.h"
#include "app/support/system_clock.h"
#include "platform/desktop.h"
#include "platform/headless/action_script.h"
#include "platform/png/png_writer.h"
#include "system/program_start.h"

namespace zentavo::cli {

namespace {

constexpr mode_t kPictureMode = 0666;  // narrowed by the umask, as any new file

// One run of the program over the actions, as a user at the screen would
// make it.
class RenderRun {
 public:
  RenderRun(const DrawHistory& history, Clock& clock, DrawStore& store)
      : program_(history, clock, &store) {}

  // False with a message at the first action that cannot be carried out.
  bool Play(const std::vector<Action>& actions, std::string* error) {
    Desktop& desktop = program_.desktop();
    desktop.Update();
    for (const Action& action : actions) {
      if (!ApplyAction(desktop, action, error)) return false;
    }
    desktop.Update();
    return true;
  }

  // The screen, or with client the top window's client area; null when no
  // window is open.
  const Surface* Picture(bool client) {
    if (!client) return &program_.desktop().screen();
    Window* top = program_.desktop().TopWindow();
    return top ? &top->client_surface() : nullptr;
  }

 private:
  RunningProgram program_;
};

// The journal and the lock must never be written over by a picture, nor
// the socket's place, which the next start clears.
bool IsProgramFile(const std::string& out) {
  for (const std::string& own : {JournalPath(), LockPath(), RaiseSocketPath()}) {
    if (NamesSameFile(out, own)) {
      std::cerr << "zentavo-cli render: " << out << " is the program's own file " << own
                << "; choose another output file\n";
      return true;
    }
  }
  return false;
}

// A link to no file is refused as a target (atomic_file.h); found before
// the run, no save is made for a picture that cannot be written. It may
// even lead to where the first save makes the journal.
bool LeadsNowhere(const std::string& out) {
  struct stat st;
  return lstat(out.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && stat(out.c_str(), &st) != 0;
}

// What the command line asks for.
struct RenderRequest {
  std::vector<Action> actions;
  std::unique_ptr<Clock> clock;
  std::string out;
  bool client = false;
};

// False with a message on a bad option, action or output.
bool ParseRequest(const std::vector<std::string>& args, RenderRequest* request) {
  Options options;
  std::string error;
  if (!ParseOptions(args, {"--actions", "--clock"}, {"--client"}, &options, &error)) {
    std::cerr << "zentavo-cli render: " << error << "\n";
    return false;
  }
  if (options.positional.size() != 1) {
    std::cerr
        << "zentavo-cli render: give exactly one output file\n"
           "usage: zentavo-cli render [--actions \"ACTION ...\"] [--client] [--clock N] OUT.png\n";
    return false;
  }
  if (!ParseActions(options.Value("--actions").value_or(""), &request->actions, &error)) {
    std::cerr << "zentavo-cli render: " << error << "\n";
    return false;
  }
  if (auto fixed = options.Value("--clock")) {
    int hundredths = 0;
    if (!ParseNumber(*fixed, 0, 8639999, &hundredths)) {
      std::cerr << "zentavo-cli render: --clock takes hundredths of a second 0..8639999\n";
      return false;
    }
    request->clock = std::make_unique<FixedClock>(hundredths);
  } else {
    request->clock = std::make_unique<SystemClock>();
  }
  request->out = options.positional[0];
  request->client = options.Has("--client");
  if (LeadsNowhere(request->out)) {
    std::cerr << "zentavo-cli render: " << request->out
              << " is a symbolic link that leads to no file; choose another output file\n";
    return false;
  }
  return !IsProgramFile(request->out);
}

int WritePicture(const Surface& picture, const std::string& out) {
  // The first save of a run can create the journal where the picture was to go.
  if (IsProgramFile(out)) return kExitUsage;
  const std::vector<uint8_t> png = EncodePng(picture);
  if (png.empty()) {
    std::cerr << "zentavo-cli render: the picture could not be encoded\n";
    return kExitFailure;
  }
  const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
  std::string error;
  const ReplaceOutcome written = ReplaceFileAtomically(out, bytes, kPictureMode, &error);
  if (written == ReplaceOutcome::kReplaced) return kExitOk;
  std::cerr << "zentavo-cli render: " << error
            << (written == ReplaceOutcome::kLeftAsItWas
                    ? "; the picture was not written, and a file there before is unchanged\n"
                    : "; the picture is in place but may not survive a power loss\n");
  return kExitFailure;
}

}  // namespace

int RunRender(const std::vector<std::string>& args) {
  RenderRequest request;
  if (!ParseRequest(args, &request)) return kExitUsage;
  // A render runs the program itself, saves included, so it holds the lock.
  NativeServices services(std::move(request.clock));
  DrawHistory history = DrawHistory::BuiltIn();
  const StartFindings found = TakeLockAndReplay(services.services(), history);
  if (found.lock == CopyLockState::kHeldElsewhere) {
    std::cerr << "zentavo-cli render: another copy of the program is running\n";
    return kExitLocked;
  }
  if (found.lock == CopyLockState::kUnavailable) {
    std::cerr << "zentavo-cli render: " << found.lock_problem
              << "; saves are refused in this run\n";
  }
  for (const std::string& warning : found.journal_warnings) std::cerr << warning << "\n";
  Clock& clock = services.services().clock;

  // A trial run with saves kept in memory finds a bad action before any
  // save reaches the journal; only when it saved is the run made again for
  // real, from the same start.
  std::string error;
  WatchedStore trial_store(nullptr);
  auto run = std::make_unique<RenderRun>(history, clock, trial_store);
  if (!run->Play(request.actions, &error)) {
    std::cerr << "zentavo-cli render: " << error << "; nothing was saved\n";
    return kExitUsage;
  }
  if (!run->Picture(request.client)) {
    std::cerr << "zentavo-cli render: no window is open; nothing was saved\n";
    return kExitUsage;
  }
  WatchedStore store(&services.journal());
  bool played = true;
  if (trial_store.saves() > 0) {
    run.reset();
    run = std::make_unique<RenderRun>(history, clock, store);
    // After a failed save the window stays open, so later actions may not
    // fit any more; the failure is what to report then.
    played = run->Play(request.actions, &error);
  }
  int status = kExitOk;
  for (const std::string& failure : store.failures()) {
    std::cerr << "zentavo-cli render: " << failure << "\n";
    status = kExitFailure;
  }
  if (!played) {
    std::cerr << "zentavo-cli render: " << error << "\n";
    if (status == kExitOk) status = kExitUsage;
  }
  const Surface* picture = run->Picture(request.client);
  if (!picture) {
    std::cerr << "zentavo-cli render: no window is open\n";
    return status == kExitOk ? kExitUsage : status;
  }
  const int written = WritePicture(*picture, request.out);
  return status == kExitOk ? written : status;
}

}  // namespace zentavo::cli
