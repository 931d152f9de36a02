#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "history/draw_history.h"
#include "platform/desktop.h"
#include "platform/services.h"
#include "shell/app.h"
#include "system/program_start.h"

// The whole program on a headless desktop, started as zentavo-cli render
// starts it, for benchmarks that time what a user's action costs.
namespace zentavo::bench {

// A clock that never moves, so every run draws the same random pick.
class StillClock : public Clock {
 public:
  long HundredthsOfDay() override { return 4200000; }
};

// One window of the program and the actions that bring it on top.
struct WindowUnderTest {
  int code = 0;           // WindowState once open; 0 for the main window
  const char* slug = "";  // benchmark name part
  const char* script = "";
};

// The main window and the thirteen analysis windows, by WindowState.
const std::vector<WindowUnderTest>& WindowsUnderTest();

class BenchProgram {
 public:
  explicit BenchProgram(DrawHistory history = DrawHistory::BuiltIn());
  BenchProgram(const BenchProgram&) = delete;
  BenchProgram& operator=(const BenchProgram&) = delete;

  // Carries out a headless action script; false with a message naming the
  // word that failed.
  bool Run(std::string_view script, std::string* error);
  // Runs window's script and checks that its window is on top.
  bool Open(const WindowUnderTest& window, std::string* error);

  Desktop& desktop() { return program_->desktop(); }
  App& app() { return program_->app(); }
  Window* top() { return desktop().TopWindow(); }

 private:
  StillClock clock_;
  std::unique_ptr<RunningProgram> program_;
};

}  // namespace zentavo::bench
