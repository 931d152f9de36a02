#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/window.h"
#include "shell/system_window.h"

namespace zentavo {

class App;

// One row of the table of analysis windows: what the frame of each
// WindowState code looks like, and the window object inside it.
struct AnalysisWindowEntry {
  int code = 0;
  std::string title;
  std::string menu;  // menu resource name
  std::vector<ButtonLayout> buttons;
  bool resets_time_period = false;
  // The window object; its constructor does what that window's
  // construction does beyond the common entries.
  std::unique_ptr<SystemWindow> (*make)(App& app, int code) = nullptr;
};

// code 1..13, the analysis windows of window_states.h; any other code
// ends the program.
const AnalysisWindowEntry& AnalysisWindowFor(int code);

// Constructs the analysis window of code over owner: sets WindowState, does
// the construction entries of its row, then creates and shows it.
Window* OpenAnalysisWindow(App& app, int code, Window* owner);

}  // namespace zentavo
