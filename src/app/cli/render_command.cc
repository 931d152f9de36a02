#include <sys/stat.h>

#include <iostream>
#include <memory>

#include "app/cli/cli_commands.h"
#include "app/cli/cli_options.h"
#include "app/cli/fixed_clock.h"
#include "app/cli/picture_writers.h"
#include "app/cli/render_list.h"
#include "app/cli/watched_store.h"
#include "app/support/atomic_file.h"
#include "app/support/data_paths.h"
#include "app/support/file_journal.h"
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

// Writes under way at once: enough for the syncs of a list to overlap.
constexpr size_t kWritesAtOnce = 8;

// One run of the program over the actions, as a user at the screen would
// make it.
class RenderRun {
 public:
  RenderRun(const DrawHistory& history, Clock& clock, DrawStore& store)
      : program_(history, clock, &store) {}

  // False with a message at the first action that cannot be carried out.
  // Nobody sees the screen between the actions: every step is painted, as
  // it must be, since a paint may change what the next action finds, but
  // the screen is composed once, for the picture, over all they changed.
  bool Play(const std::vector<Action>& actions, std::string* error) {
    Desktop& desktop = program_.desktop();
    desktop.PaintPending();
    for (const Action& action : actions) {
      if (!ApplyActionUnseen(desktop, action, error)) return false;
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

// How the messages about a picture begin: its line, for a picture of a list.
std::string Lead(const RenderPicture& picture) {
  return "zentavo-cli render: " + (picture.where.empty() ? "" : picture.where + ": ");
}

// The journal and the lock must never be written over by a picture, nor
// the socket's place, which the next start clears.
bool IsProgramFile(const RenderPicture& picture) {
  for (const std::string& own : {JournalPath(), LockPath(), RaiseSocketPath()}) {
    if (NamesSameFile(picture.out, own)) {
      std::cerr << Lead(picture) << picture.out << " is the program's own file " << own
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

// What the command line asks for: one picture, or the pictures of a list,
// all with the same clock and the same part of the screen.
struct RenderRequest {
  std::vector<RenderPicture> pictures;
  std::unique_ptr<Clock> clock;
  bool client = false;
};

constexpr const char* kRenderUsage =
    "usage: zentavo-cli render [--actions \"ACTION ...\"] [--client] [--clock N] OUT.png\n"
    "       zentavo-cli render --each FILE [--client] [--clock N]\n";

// False with a message on a bad option, action or output, of any picture:
// a list is checked whole before its first picture is made.
bool ParseRequest(const std::vector<std::string>& args, RenderRequest* request) {
  Options options;
  std::string error;
  if (!ParseOptions(args, {"--actions", "--clock", "--each"}, {"--client"}, &options, &error)) {
    std::cerr << "zentavo-cli render: " << error << "\n";
    return false;
  }
  if (auto list = options.Value("--each")) {
    if (!options.positional.empty() || options.Value("--actions")) {
      std::cerr << "zentavo-cli render: --each takes the actions and the output files from its "
                   "list alone\n"
                << kRenderUsage;
      return false;
    }
    if (!ReadRenderList(*list, &request->pictures, &error)) {
      std::cerr << "zentavo-cli render: " << error << "; no picture was made\n";
      return false;
    }
  } else {
    if (options.positional.size() != 1) {
      std::cerr << "zentavo-cli render: give exactly one output file\n" << kRenderUsage;
      return false;
    }
    RenderPicture picture;
    if (!ParseActions(options.Value("--actions").value_or(""), &picture.actions, &error)) {
      std::cerr << "zentavo-cli render: " << error << "\n";
      return false;
    }
    picture.out = options.positional[0];
    request->pictures.push_back(std::move(picture));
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
  request->client = options.Has("--client");
  for (const RenderPicture& picture : request->pictures) {
    if (LeadsNowhere(picture.out)) {
      std::cerr << Lead(picture) << picture.out
                << " is a symbolic link that leads to no file; choose another output file\n";
      return false;
    }
    if (IsProgramFile(picture)) return false;
  }
  return true;
}

// A picture made: its PNG (empty when there is none to write) and the
// exit status of the run that made it.
struct MadePicture {
  std::vector<uint8_t> png;
  int status = kExitOk;
};

// One picture as one run of the command makes it: the built-in history
// and the journal read afresh, so a draw saved for an earlier picture is
// there as at the next start; the program started anew; the actions; the
// PNG. *warnings holds the journal's warnings last printed, which are not
// printed again while they stay the same.
MadePicture MakePicture(const RenderPicture& picture, bool client, Clock& clock,
                        std::vector<std::string>* warnings) {
  FileJournal journal;
  journal.RequireInstanceLock();
  DrawHistory history = DrawHistory::BuiltIn();
  std::vector<std::string> found;
  journal.Replay(history, &found);
  if (found != *warnings) {
    for (const std::string& warning : found) std::cerr << warning << "\n";
    *warnings = std::move(found);
  }

  // A trial run with saves kept in memory finds a bad action before any
  // save reaches the journal; only when it saved is the run made again for
  // real, from the same start.
  std::string error;
  WatchedStore trial_store(nullptr);
  auto run = std::make_unique<RenderRun>(history, clock, trial_store);
  MadePicture made;
  if (!run->Play(picture.actions, &error)) {
    std::cerr << Lead(picture) << error << "; nothing was saved\n";
    made.status = kExitUsage;
    return made;
  }
  if (!run->Picture(client)) {
    std::cerr << Lead(picture) << "no window is open; nothing was saved\n";
    made.status = kExitUsage;
    return made;
  }
  WatchedStore store(&journal);
  bool played = true;
  if (trial_store.saves() > 0) {
    run.reset();
    run = std::make_unique<RenderRun>(history, clock, store);
    // After a failed save the window stays open, so later actions may not
    // fit any more; the failure is what to report then.
    played = run->Play(picture.actions, &error);
  }
  for (const std::string& failure : store.failures()) {
    std::cerr << Lead(picture) << failure << "\n";
    made.status = kExitFailure;
  }
  if (!played) {
    std::cerr << Lead(picture) << error << "\n";
    if (made.status == kExitOk) made.status = kExitUsage;
  }
  // After a failed save the picture, with the program's message in it, is
  // still written.
  const Surface* surface = run->Picture(client);
  if (!surface) {
    std::cerr << Lead(picture) << "no window is open\n";
    if (made.status == kExitOk) made.status = kExitUsage;
    return made;
  }
  // The first save of a run can create the journal where the picture was to go.
  if (IsProgramFile(picture)) {
    if (made.status == kExitOk) made.status = kExitUsage;
    return made;
  }
  made.png = EncodePng(*surface);
  if (made.png.empty()) {
    std::cerr << Lead(picture) << "the picture could not be encoded\n";
    if (made.status == kExitOk) made.status = kExitFailure;
  }
  return made;
}

}  // namespace

int RunRender(const std::vector<std::string>& args) {
  RenderRequest request;
  if (!ParseRequest(args, &request)) return kExitUsage;
  // A render runs the program itself, saves included, so it holds the lock
  // while it makes its pictures.
  FileCopyLock lock;
  const CopyLockState held = lock.Take();
  if (held == CopyLockState::kHeldElsewhere) {
    std::cerr << "zentavo-cli render: another copy of the program is running\n";
    return kExitLocked;
  }
  if (held == CopyLockState::kUnavailable) {
    std::cerr << "zentavo-cli render: " << lock.Problem() << "; saves are refused in this run\n";
  }
  // The pictures are made one after the other, in the order of the list,
  // and each is written whole or not at all while the next ones are made.
  // The first line that fails stops the run: no later line is made; the
  // pictures before it are complete, or when it was a write that failed,
  // the few made after it meanwhile are each complete or not there.
  // A single picture has nothing to overlap its write with.
  PictureWriters writers(request.pictures.size() > 1 ? kWritesAtOnce : 0);
  int status = kExitOk;
  size_t made_up_to = 0;
  std::vector<std::string> warnings;
  for (; made_up_to < request.pictures.size() && !writers.failed(); ++made_up_to) {
    const RenderPicture& picture = request.pictures[made_up_to];
    MadePicture made = MakePicture(picture, request.client, *request.clock, &warnings);
    if (!made.png.empty()) writers.Start(made_up_to, picture.out, std::move(made.png));
    if (made.status != kExitOk) {
      status = made.status;
      ++made_up_to;
      break;
    }
  }
  writers.Finish();
  for (const PictureWriters::Failure& failure : writers.failures()) {
    std::cerr << Lead(request.pictures[failure.picture]) << failure.error
              << (failure.outcome == ReplaceOutcome::kLeftAsItWas
                      ? "; the picture was not written, and a file there before is unchanged\n"
                      : "; the picture is in place but may not survive a power loss\n");
    if (status == kExitOk) status = kExitFailure;
  }
  if (status != kExitOk && request.pictures.size() > 1) {
    std::cerr << "zentavo-cli render: stopped; no line after "
              << request.pictures[made_up_to - 1].where << " was made\n";
  }
  return status;
}

}  // namespace zentavo::cli
