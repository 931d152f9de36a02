#include "analyses/frequency_analyzer_figures.h"

#include <algorithm>

#include "analyses/figures_json.h"
#include "history/periods.h"
#include "history/require.h"

namespace zentavo {

namespace {

constexpr std::array<const char*, 7> kPeriodLabels{
    "",
    "Past 2 Years (208 Draws)",
    "Past Year (104 Draws)",
    "Past 6 Months (52 Draws)",
    "Past 3 Months (26 Draws)",
    "Past 6 Weeks (12 Draws)",
    "",
};

constexpr int kChartHeight = 331;
constexpr int kTickLimit = 350;     // heights counted up to here
constexpr int kTickTopLimit = 335;  // and drawn below here

std::array<int, 43> CountNumbers(const DrawHistory& history, int time_period) {
  std::array<int, 43> counts{};
  for (int row = PeriodFirstRow[time_period]; row <= kWorkingRows; ++row) {
    for (int v : history.WorkingCopy(row).numbers) {
      // Zeros of missing draws and any value out of range count for no number.
      if (v >= 1 && v <= 42) ++counts[v];
    }
  }
  return counts;
}

}  // namespace

FrequencyFigures ComputeFrequencyFigures(const DrawHistory& history, int time_period) {
  Require(ValidPeriod(time_period), "TimePeriod must be set before the chart is drawn");
  FrequencyFigures f;
  f.period = time_period;
  f.period_label = kPeriodLabels[time_period];
  f.counts = CountNumbers(history, time_period);

  const auto first = f.counts.begin() + 1;
  f.maximum = std::max(1, *std::max_element(first, f.counts.end()));
  f.minimum = *std::min_element(first, f.counts.end());
  // Equal counts leave no range to spread over the chart; their bars are
  // all stubs whatever the scale, so the full height is as good as any.
  const int range = f.maximum - f.minimum;
  f.scale = range > 0 ? std::max(1, kChartHeight / range) : kChartHeight;
  f.step = 16 / f.scale + 1;

  for (int k = 1; k * f.scale < kTickLimit; ++k) {
    const int height = k * f.scale;
    if (height >= kTickTopLimit) continue;
    const int value = f.minimum + k;
    f.ticks.push_back({value, height, value % f.step == 0});
  }

  for (int n = 1; n <= 42; ++n) {
    const int h = (f.counts[n] - f.minimum) * f.scale;
    f.bar_tops[n] = h == 0 ? kChartStubTop : kChartBaselineY - h;
  }
  return f;
}

void WriteFiguresJson(JsonWriter& json, const FrequencyFigures& f) {
  json.Key("period").Int(f.period);
  ByNumber(json, "counts", f.counts);
  json.Key("minimum").Int(f.minimum).Key("maximum").Int(f.maximum);
  json.Key("scale").Int(f.scale).Key("step").Int(f.step);
  ByNumber(json, "bar_tops", f.bar_tops);
}

}  // namespace zentavo
