// The full paint of every window, beside a fill of the same client surface.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_program.h"
#include "bench_suites.h"
#include "platform/canvas.h"
#include "platform/color.h"
#include "synthetic_history.h"

namespace zentavo::bench {
namespace {

// Opens window in program; a failure skips the benchmark with its reason.
bool OpenOrSkip(benchmark::State& state, BenchProgram& program, const WindowUnderTest& window) {
  std::string error;
  if (program.Open(window, &error)) return true;
  state.SkipWithError(error.c_str());
  return false;
}

// The window's paint of its whole client area as the desktop runs it after
// an invalidation with erasing: the light grey first, then the client's
// Paint on a canvas clipped to the whole area.
void TimePaint(benchmark::State& state, BenchProgram& program, const WindowUnderTest& window) {
  if (!OpenOrSkip(state, program, window)) return;
  Window* w = program.top();
  Surface& surface = w->client_surface();
  const Rect all = surface.Bounds();
  for (auto _ : state) {
    surface.Fill(all, colors::kLightGrey);
    Canvas canvas(surface, all);
    w->client()->Paint(canvas);
    benchmark::DoNotOptimize(surface.Row(0));
    benchmark::ClobberMemory();
  }
}

void PaintWindow(benchmark::State& state, const WindowUnderTest& window) {
  BenchProgram program;
  TimePaint(state, program, window);
}

// The same paint over a synthetic history of draw_count draws: a window
// draws a fixed number of things, so its paint should hardly grow with the
// history.
void PaintWindowOverDraws(benchmark::State& state, const WindowUnderTest& window, int draw_count) {
  BenchProgram program(SyntheticHistory(draw_count));
  TimePaint(state, program, window);
}

// The same paint reached through the desktop: invalidate the whole client
// area with erasing, then Update, which paints and composes that area with
// every window under it.
void UpdateWindow(benchmark::State& state, const WindowUnderTest& window) {
  BenchProgram program;
  if (!OpenOrSkip(state, program, window)) return;
  Window* w = program.top();
  const Rect all = w->client_surface().Bounds();
  for (auto _ : state) {
    program.desktop().InvalidateRect(w, all, Erase::kYes);
    benchmark::DoNotOptimize(program.desktop().Update());
    benchmark::ClobberMemory();
  }
}

// One fill of the whole client surface of the same window: the unit that
// the paint is measured in.
void FillWindow(benchmark::State& state, const WindowUnderTest& window) {
  BenchProgram program;
  if (!OpenOrSkip(state, program, window)) return;
  Surface& surface = program.top()->client_surface();
  const Rect all = surface.Bounds();
  for (auto _ : state) {
    surface.Fill(all, colors::kLightGrey);
    benchmark::DoNotOptimize(surface.Row(0));
    benchmark::ClobberMemory();
  }
}

}  // namespace

void RegisterWindowPaintBenchmarks() {
  for (const WindowUnderTest& window : WindowsUnderTest()) {
    const std::string slug = window.slug;
    benchmark::RegisterBenchmark(("paint/" + slug).c_str(), PaintWindow, window);
    benchmark::RegisterBenchmark(("fill/" + slug).c_str(), FillWindow, window);
    benchmark::RegisterBenchmark(("update/" + slug).c_str(), UpdateWindow, window);
    for (int draws : {1380, 32767}) {
      benchmark::RegisterBenchmark(("paint_draws/" + slug + "/" + std::to_string(draws)).c_str(),
                                   PaintWindowOverDraws, window, draws);
    }
  }
}

}  // namespace zentavo::bench
