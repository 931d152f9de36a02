/*
 * Works out the chart of how often each other number was drawn together with a tested one over a
 * period. ComputeConjunctionFigures counts the companions, derives a scale from their range, then
 * places ticks and bar tops with it. Two further functions turn a click into a column's number,
 * and WriteFiguresJson writes the main figures out.
 */
#include "analyses/conjunction_analyzer_figures.h"

#include <algorithm>
#include <cmath>

#include "analyses/figures_json.h"
#include "history/periods.h"
#include "history/require.h"

namespace zentavo {

namespace {

constexpr std::array<const char*, 7> kPeriodTitles{
    "",
    "Past 2 Years - 208 Draws",
    "Past Year - 104 Draws",
    "Past 6 Months - 52 Draws",
    "Past 3 Months - 26 Draws",
    "Past 6 Weeks - 12 Draws",
    "",
};

constexpr int kChartHeight = 317;
constexpr int kTickLimit = 360;   // ticks are counted while below this
constexpr int kLabelLimit = 340;  // and drawn below this

std::array<int, 43> CountCompanions(const DrawHistory& history, int tested_number,
                                    int time_period) {
  std::array<int, 43> counts{};
  for (int row = PeriodFirstRow[time_period]; row <= kWorkingRows; ++row) {
    const DrawRecord& draw = history.WorkingCopy(row);
    if (!draw.Contains(tested_number)) continue;
    for (int v : draw.numbers) {
      // Slot 0 stays unused; the range check keeps other values from indexing outside the array.
      if (v >= 1 && v <= 42) ++counts[v];
    }
  }
  return counts;
}

void ComputeTicks(ConjunctionFigures& f) {
  // The heights follow a real accumulator, as the frequency chart's do.
  double acc = 0.0;
  int h = 0;
  int v = f.low;
  // With low 2, scale 45 and step 1, ticks stand at 45 for 3 up to 315 for 9; the next would reach
  // 360 and ends the loop.
  while (h + f.scale < kTickLimit) {
    acc += f.scale;
    h = static_cast<int>(std::trunc(acc));
    ++v;
    if (v % f.step == 0 && h < kLabelLimit) f.ticks.push_back({v, h, true});
  }
}

}  // namespace

int ConjunctionClickFor(Point client) {
  const bool in_chart = client.x >= 60 && client.x <= 605 && client.y >= 31 && client.y <= 392;
  return in_chart ? client.x : kNoConjunctionClick;
}

int NumberAtConjunctionClick(int click_x, int tested_number) {
  if (click_x >= 606) return tested_number;
  // Columns are 13 pixels wide: 60 to 72 give 1, 73 gives 2 and 605 gives 42.
  return static_cast<int>(std::trunc((click_x - 60) / 13.0)) + 1;
}

ConjunctionFigures ComputeConjunctionFigures(const DrawHistory& history, int tested_number,
                                             int time_period) {
  Require(tested_number >= 1 && tested_number <= 42, "TestedNumber is 1..42");
  Require(ValidPeriod(time_period), "TimePeriod must be set before the chart is drawn");
  ConjunctionFigures f;
  f.number = tested_number;
  f.period = time_period;
  f.period_title = kPeriodTitles[time_period];
  f.counts = CountCompanions(history, tested_number, time_period);
  // The tested number was counted in each draw holding it, so its own slot is the number of such
  // draws; save it before the slot is cleared.
  f.drawn = f.counts[tested_number];
  f.counts[tested_number] = 0;
  f.times_word = f.drawn == 1 ? "Time" : "Times";

  f.high = 1;
  f.low = 32000;
  for (int n = 1; n <= 42; ++n) {
    if (n == tested_number) continue;
    f.high = std::max(f.high, f.counts[n]);
    f.low = std::min(f.low, f.counts[n]);
  }
  // Equal companions leave no range: every bar is a stub at any scale.
  const int range = f.high - f.low;
  // Whole pixels per count: high 9 and low 2 give 317 / 7 = 45.
  f.scale = range > 0 ? std::max(1, kChartHeight / range) : kChartHeight;
  // Keeps labels more than 16 pixels apart: scale 7 gives step 3, or 21 pixels.
  f.step = 16 / f.scale + 1;
  ComputeTicks(f);

  for (int n = 1; n <= 42; ++n) {
    if (n == tested_number) continue;
    // Bars grow from the lowest count, not from zero: at scale 45 and low 2, a count of 9 tops out
    // at 355 - 315 = 40.
    const int top = kChartBaselineY - (f.counts[n] - f.low) * f.scale;
    f.bar_tops[n] = top == kChartBaselineY ? kChartStubTop : top;
  }
  return f;
}

void WriteFiguresJson(JsonWriter& json, const ConjunctionFigures& f) {
  json.Key("number").Int(f.number).Key("period").Int(f.period);
  ByNumber(json, "counts", f.counts);
  json.Key("drawn").Int(f.drawn).Key("high").Int(f.high).Key("low").Int(f.low);
  json.Key("scale").Int(f.scale).Key("step").Int(f.step);
}

}  // namespace zentavo
