#pragma once

#include <array>
#include <vector>

#include "analyses/chart_common.h"
#include "history/draw_history.h"
#include "history/json_writer.h"

// How often each number was drawn from the first draw through the selected
// one, scaled so that the least drawn number stands on the baseline and the
// most drawn one about 331 pixels above it.
namespace zentavo {

struct FrequencyChartFigures {
  int draw = 0;                  // the last draw counted
  std::array<int, 43> counts{};  // by number 1..42; entry 0 unused
  int high = 0;
  int low = 0;
  double scale = 0.0;  // pixels per count, at least 0.1
  int step = 0;        // label step
  // In drawing order. Below a scale of 1 several ticks share one height.
  std::vector<ChartTick> ticks;
  std::array<int, 43> bar_tops{};  // y of each bar's top; 356 for a stub
};

// selected_draw 0..history.LastDrawIndex().
FrequencyChartFigures ComputeFrequencyChartFigures(const DrawHistory& history, int selected_draw);

// The figures as the keys of zentavo-cli report's JSON object.
void WriteFiguresJson(JsonWriter& json, const FrequencyChartFigures& f);

}  // namespace zentavo
