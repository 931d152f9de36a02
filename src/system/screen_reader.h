#pragma once

#include <string>

#include "platform/screen_description.h"
#include "shell/app.h"

namespace zentavo {

// What a screen reader is told of the running system: the desktop's
// description of the window in front, that window's figures as the
// clipboard's text gives them, and after each change one short sentence on
// what changed (a window opened or closed, a message, the tested number,
// the period, the selected draw).
class ScreenReader {
 public:
  explicit ScreenReader(const App& app) : app_(app) {}

  // Looks at the screen again; true when anything a reader hears differs
  // from the last look (always at the first).
  bool Look();

  const ScreenDescription& screen() const { return screen_; }
  const std::string& figures() const { return figures_; }
  // What the last look found changed; empty when nothing worth saying,
  // and at the first look.
  const std::string& announcement() const { return announcement_; }

 private:
  struct Selection {
    int tested_number = 0;
    int time_period = 0;
    std::string draw_date;
  };
  static Selection SelectionOf(const AppState& state);
  static std::string SelectionChange(const Selection& before, const Selection& after);

  const App& app_;
  bool looked_ = false;
  ScreenDescription screen_;
  std::string figures_;
  Selection selection_;
  std::string announcement_;
};

}  // namespace zentavo
