#pragma once

#include <string>

#include "history/draw_history.h"
#include "platform/desktop.h"
#include "platform/headless/action_script.h"
#include "platform/services.h"
#include "shell/app.h"
#include "system/start_system.h"

namespace zentavo::testing {

class StepClock : public Clock {
 public:
  long HundredthsOfDay() override { return now += 37; }
  long now = 4200000;
};

// The whole program on a headless desktop, started as the real one starts.
struct SystemFixture {
  explicit SystemFixture(DrawHistory h = DrawHistory::BuiltIn())
      : history(std::move(h)), app(desktop, history, clock) {
    StartSystem(app);
    desktop.Update();
  }

  AppState& state() { return app.state(); }
  Window* top() { return desktop.TopWindow(); }

  // Runs an action script as zentavo-cli render does; fails the test on a
  // bad word or an unknown id.
  void Do(const std::string& script);
  void Press(int id) { Do("button:" + std::to_string(id)); }
  void Choose(int id) { Do("menu:" + std::to_string(id)); }
  void ClientClick(int x, int y) {
    Do("clientclick:" + std::to_string(x) + "," + std::to_string(y));
  }

  Color ClientPixel(int x, int y) { return top()->client_surface().At(x, y); }

  DrawHistory history;
  StepClock clock;
  Desktop desktop;
  App app;
};

}  // namespace zentavo::testing
