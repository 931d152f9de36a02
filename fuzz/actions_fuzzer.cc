// Input bytes become a sequence of user actions on a freshly started
// program; after each action every invariant of the state must hold.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "fuzz/user_events.h"
#include "history/draw_history.h"
#include "platform/desktop.h"
#include "platform/services.h"
#include "system/program_start.h"
#include "system/state_invariants.h"

namespace {

using namespace zentavo;

// A clock that moves on at every reading, as the random pick expects of a
// real one, and starts at the same time for every input.
class StepClock : public Clock {
 public:
  long HundredthsOfDay() override { return now_ += 37; }

 private:
  long now_ = 4200000;
};

struct Program {
  Program() {
    Services services{clock};
    running = StartProgram(services, DrawHistory::BuiltIn()).program;
    running->desktop().Update();
  }
  App& app() { return running->app(); }
  StepClock clock;
  std::unique_ptr<RunningProgram> running;
};

// Enough for a walk through every window and back, short enough that each
// input runs fast.
constexpr int kMaxActions = 1500;

[[noreturn]] void Broken(int step, const std::string& word, const std::string& what) {
  std::fprintf(stderr, "action %d (%s): %s\n", step, word.c_str(), what.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::ByteChoices choices(data, size);
  fuzzing::UserEventDriver driver;
  auto program = std::make_unique<Program>();
  if (std::string broken = CheckStateInvariants(program->app()); !broken.empty())
    Broken(0, "start", broken);
  for (int step = 1; step <= kMaxActions && !choices.exhausted(); ++step) {
    const fuzzing::EventOutcome out = driver.Next(program->app(), choices);
    std::string broken = out.error.empty() ? CheckStateInvariants(program->app()) : out.error;
    if (!broken.empty()) Broken(step, out.word, broken);
    if (program->running->desktop().quit_requested()) program = std::make_unique<Program>();
  }
  return 0;
}
