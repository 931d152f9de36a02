#include "analyses/frequency_chart_figures.h"

#include "analyses/figures_json.h"

#include <cmath>

namespace zentavo {

namespace {

constexpr double kChartHeight = 331.0;
constexpr double kMinimumScale = 0.1;
constexpr double kTickRange = 350.0;
constexpr int kHighestTick = 334;

void CountDraws(const DrawHistory& history, FrequencyChartFigures& f) {
  for (int i = 0; i <= f.draw; ++i) {
    for (uint8_t v : history.Archive(i).numbers) {
      // Missing draws hold zeros, and the archive holds one stray 44.
      if (v >= 1 && v <= 42) ++f.counts[v];
    }
  }
}

void FindRange(FrequencyChartFigures& f) {
  f.high = 1;
  f.low = 32000;
  for (int n = 1; n <= 42; ++n) {
    if (f.counts[n] > f.high) f.high = f.counts[n];
    if (f.counts[n] < f.low) f.low = f.counts[n];
  }
}

void ChooseScale(FrequencyChartFigures& f) {
  // Equal counts leave no range to divide by; the full height stands in.
  f.scale = f.high == f.low ? kChartHeight : kChartHeight / (f.high - f.low);
  if (f.scale < kMinimumScale) f.scale = kMinimumScale;
  f.step = static_cast<int>(std::trunc(16.0 / f.scale)) + 1;
}

// The heights are truncations of a running sum, not of k * scale, so that
// they come out exactly as the chart has always drawn them.
void PlaceTicks(FrequencyChartFigures& f) {
  double acc = 0.0;
  int h = 0;
  int v = f.low;
  while (h + f.scale < kTickRange) {
    acc += f.scale;
    h = static_cast<int>(std::trunc(acc));
    ++v;
    if (h <= kHighestTick) f.ticks.push_back({v, h, v % f.step == 0});
  }
}

void PlaceBars(FrequencyChartFigures& f) {
  for (int n = 1; n <= 42; ++n) {
    const int rise = static_cast<int>(std::trunc((f.counts[n] - f.low) * f.scale));
    f.bar_tops[n] = rise == 0 ? kChartStubTop : kChartBaselineY - rise;
  }
}

}  // namespace

FrequencyChartFigures ComputeFrequencyChartFigures(const DrawHistory& history, int selected_draw) {
  FrequencyChartFigures f;
  f.draw = selected_draw;
  CountDraws(history, f);
  FindRange(f);
  ChooseScale(f);
  PlaceTicks(f);
  PlaceBars(f);
  return f;
}

void WriteFiguresJson(JsonWriter& json, const FrequencyChartFigures& f) {
  json.Key("draw").Int(f.draw);
  ByNumber(json, "counts", f.counts);
  json.Key("high").Int(f.high).Key("low").Int(f.low);
  json.Key("scale").Real(f.scale).Key("step").Int(f.step);
}

}  // namespace zentavo
