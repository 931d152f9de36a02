#pragma once

#include <memory>
#include <string>
#include <utility>

#include "history/draw_history.h"
#include "platform/desktop.h"
#include "platform/headless/action_script.h"
#include "platform/services.h"
#include "shell/app.h"
#include "system/program_start.h"

namespace zentavo::testing {

// Runs an action script on the desktop as zentavo-cli render does; fails the
// test on a bad word or an unknown id.
void RunActions(Desktop& desktop, const std::string& script);

class StepClock : public Clock {
 public:
  long HundredthsOfDay() override { return now += 37; }
  long now = 4200000;
};

// The whole program on a headless desktop, started as the real one starts.
struct SystemFixture {
  explicit SystemFixture(DrawHistory h = DrawHistory::BuiltIn())
      : program(Start(clock, std::move(h))),
        history(program->app().history()),
        desktop(program->desktop()),
        app(program->app()) {
    desktop.Update();
  }

  AppState& state() { return app.state(); }
  Window* top() { return desktop.TopWindow(); }

  // Runs an action script as zentavo-cli render does; fails the test on a
  // bad word or an unknown id.
  void Do(const std::string& script) { RunActions(desktop, script); }
  void Press(int id) { Do("button:" + std::to_string(id)); }
  void Choose(int id) { Do("menu:" + std::to_string(id)); }
  void ClientClick(int x, int y) {
    Do("clientclick:" + std::to_string(x) + "," + std::to_string(y));
  }

  Color ClientPixel(int x, int y) { return top()->client_surface().At(x, y); }

  StepClock clock;
  std::unique_ptr<RunningProgram> program;
  DrawHistory& history;
  Desktop& desktop;
  App& app;

 private:
  static std::unique_ptr<RunningProgram> Start(Clock& clock, DrawHistory history) {
    Services services{clock};
    return StartProgram(services, std::move(history)).program;
  }
};

}  // namespace zentavo::testing
