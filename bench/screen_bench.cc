// The desktop's own work: composing the screen and the round trip from a
// click to the frame that shows its window, beside a fill of the screen.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_program.h"
#include "bench_suites.h"
#include "platform/color.h"
#include "platform/surface.h"

namespace zentavo::bench {
namespace {

struct Stack {
  const char* script;  // from the main window alone
  size_t windows;      // open once it has run
};

// Main window, select-date window and frequency chart, one over the other;
// and the main window alone, the cost of composing a single window.
const Stack kThreeWindows{"button:1004 button:1020", 3};
const Stack kMainAlone{"", 1};

void FillScreen(benchmark::State& state) {
  Surface screen(640, 480);
  const Rect all = screen.Bounds();
  for (auto _ : state) {
    screen.Fill(all, colors::kLightGrey);
    benchmark::DoNotOptimize(screen.Row(0));
    benchmark::ClobberMemory();
  }
}

// F10 opens the menu bar and a second F10 closes it; closing a menu damages
// the whole screen, and nothing was composed while it was open, so Update
// composes every window afresh without repainting any.
void ComposeScreen(benchmark::State& state, const Stack& stack) {
  BenchProgram program;
  std::string error;
  if (!program.Run(stack.script, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  Desktop& desktop = program.desktop();
  if (desktop.Windows().size() != stack.windows) {
    state.SkipWithError("the stack of windows is not the expected one");
    return;
  }
  const Rect screen = desktop.screen().Bounds();
  desktop.KeyDown(Key::kF10);
  desktop.KeyDown(Key::kF10);
  if (!(desktop.Update() == screen)) {
    state.SkipWithError("closing the menu bar did not damage the whole screen");
    return;
  }
  for (auto _ : state) {
    desktop.KeyDown(Key::kF10);
    desktop.KeyDown(Key::kF10);
    benchmark::DoNotOptimize(desktop.Update());
    benchmark::ClobberMemory();
  }
}

Point ButtonCentre(const Window& w, int id) {
  const Rect r = w.FindButton(id)->layout.rect.Offset(w.client_rect().left, w.client_rect().top);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

struct ClickTrip {
  const char* setup;   // brings the window with the button on top
  int button;          // opens the window
  const char* opened;  // its title
  int exit;            // closes it again, untimed
};

// Press and release of the mouse on a push button that opens a window, the
// command handled, the new window painted and the screen composed.
void ClickToFrame(benchmark::State& state, const ClickTrip& trip) {
  BenchProgram program;
  std::string error;
  if (!program.Run(trip.setup, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  Desktop& desktop = program.desktop();
  const Point at = ButtonCentre(*program.top(), trip.button);
  for (auto _ : state) {
    desktop.MouseDown(at, MouseButton::kLeft);
    desktop.MouseUp(at, MouseButton::kLeft);
    benchmark::DoNotOptimize(desktop.Update());
    benchmark::ClobberMemory();
    state.PauseTiming();
    const bool opened = program.top()->title() == trip.opened;
    desktop.PressButton(program.top(), trip.exit);
    desktop.Update();
    state.ResumeTiming();
    if (!opened) {
      state.SkipWithError("the click did not open its window");
      return;
    }
  }
}

const ClickTrip kMainToFrequencyAnalyzer{"", 1000, "Frequency Analyzer", 1013};
const ClickTrip kSelectDateToFrequencyChart{"button:1004", 1020, "Frequency Chart", 1017};

}  // namespace

void RegisterScreenBenchmarks() {
  benchmark::RegisterBenchmark("fill/screen", FillScreen);
  benchmark::RegisterBenchmark("compose/three_windows", ComposeScreen, kThreeWindows);
  benchmark::RegisterBenchmark("compose/main_window_alone", ComposeScreen, kMainAlone);
  benchmark::RegisterBenchmark("click_to_frame/main_to_frequency_analyzer", ClickToFrame,
                               kMainToFrequencyAnalyzer);
  benchmark::RegisterBenchmark("click_to_frame/select_date_to_frequency_chart", ClickToFrame,
                               kSelectDateToFrequencyChart);
}

}  // namespace zentavo::bench
