#include "shell/app.h"

#include <random>

#include "shell/main_window.h"

namespace zentavo {

App::App(Desktop& desktop, DrawHistory& history, Clock& clock, DrawStore* store)
    : desktop_(desktop), history_(history), clock_(clock), store_(store) {}

void App::Start() { main_window_ = CreateMainWindow(*this); }

void App::SendInternalCommand(int command) { desktop_.SendCommand(main_window_, command); }

void App::RefreshChart(Window* window) {
  desktop_.InvalidateRect(window, {3, 3, 637, 394}, Erase::kNo);
}

void App::MakeRandomPick() {
  std::mt19937 generator(static_cast<std::mt19937::result_type>(clock_.HundredthsOfDay()));
  std::uniform_int_distribution<int> draw(0, 41);
  auto& pick = state_.RandomPick;
  for (int p = 0; p < 6; ++p) {
    int v = 0;
    bool repeated = true;
    while (repeated) {
      v = draw(generator) + 1;
      repeated = false;
      for (int q = 0; q < p; ++q) repeated = repeated || pick[q] == v;
    }
    pick[p] = static_cast<uint8_t>(v);
  }
}

}  // namespace zentavo
