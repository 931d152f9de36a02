#include "shell/app.h"

#include <cassert>
#include <cstdint>
#include <random>

namespace zentavo {

App::App(Desktop& desktop, DrawHistory& history, Clock& clock, DrawStore* store)
    : desktop_(desktop), history_(history), clock_(clock), store_(store) {}

void App::Start(const WindowFactory& windows) {
  windows_ = &windows;
  main_window_ = windows.open_main_window(*this);
}

Window* App::OpenAnalysisWindow(int code, Window* owner) {
  assert(windows_ && "windows are opened only after Start");
  return windows_->open_analysis_window(*this, code, owner);
}

void App::SendInternalCommand(int command) { desktop_.SendCommand(main_window_, command); }

void App::RefreshChart(Window* window) {
  desktop_.InvalidateRect(window, {3, 3, 637, 394}, Erase::kNo);
}

void App::MakeRandomPick() {
  std::mt19937 generator(static_cast<std::mt19937::result_type>(clock_.HundredthsOfDay()));
  // A uniform value 0..41 by rejection, written out: the standard library's
  // distributions may map differently from one library to another, and the
  // browser build must draw the same pick as the native one.
  auto draw = [&generator] {
    constexpr uint32_t kLimit = 0xFFFFFFFFu - (0xFFFFFFFFu % 42u + 1u) % 42u;
    uint32_t v = static_cast<uint32_t>(generator());
    while (v > kLimit) v = static_cast<uint32_t>(generator());
    return static_cast<int>(v % 42u);
  };
  auto& pick = state_.RandomPick;
  for (int p = 0; p < 6; ++p) {
    int v = 0;
    bool repeated = true;
    while (repeated) {
      v = draw() + 1;
      repeated = false;
      for (int q = 0; q < p; ++q) repeated = repeated || pick[q] == v;
    }
    pick[p] = static_cast<uint8_t>(v);
  }
}

}  // namespace zentavo
