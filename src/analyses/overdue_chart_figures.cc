#include "analyses/overdue_chart_figures.h"

#include <algorithm>
#include <cmath>

#include "analyses/chart_common.h"
#include "analyses/figures_json.h"
#include "history/periods.h"

namespace zentavo {

namespace {

constexpr double kExpectedFrequency = 1.0 / 7.0;
constexpr int kChartHeight = 331;
// Distinct scores differ by at least 1/2184 (the least common multiple of
// 7 and the divisors), so anything closer is the same score apart from
// rounding, and a range that small is no range at all.
constexpr double kNoRange = 1e-9;

void AddWindowScores(const DrawHistory& history, int p, std::array<double, 43>& scores) {
  std::array<int, 43> counts{};
  for (int row = PeriodFirstRow[p]; row < PeriodFirstRow[p + 1]; ++row) {
    for (int v : history.WorkingCopy(row).numbers) {
      if (v >= 1 && v <= 42) ++counts[v];
    }
  }
  const double divisor = OverdueDivisor[p];
  for (int n = 1; n <= 42; ++n) {
    scores[n] -= p * (counts[n] / divisor - kExpectedFrequency);
  }
}

}  // namespace

OverdueFigures ComputeOverdueFigures(const DrawHistory& history) {
  OverdueFigures f;
  for (int p = 1; p <= 5; ++p) AddWindowScores(history, p, f.scores);

  const auto first = f.scores.begin() + 1;
  f.low_mark = std::min(0.0, *std::min_element(first, f.scores.end()));
  if (f.low_mark < 0) {
    for (int n = 1; n <= 42; ++n) f.scores[n] -= f.low_mark;
  }
  f.range = *std::max_element(first, f.scores.end());
  // With every score the same, every bar is a stub at any scale.
  f.scale = f.range > kNoRange ? std::max(1, static_cast<int>(std::trunc(kChartHeight / f.range)))
                               : kChartHeight;

  for (int n = 1; n <= 42; ++n) {
    f.heights[n] = 4 * static_cast<int>(std::trunc(f.scores[n] * f.scale / 4));
    f.bar_tops[n] = f.heights[n] == 0 ? kChartStubTop : kChartBaselineY - f.heights[n];
  }
  return f;
}

void WriteFiguresJson(JsonWriter& json, const OverdueFigures& f) {
  ByNumber(json, "scores", f.scores);
  json.Key("range").Real(f.range).Key("scale").Int(f.scale);
  ByNumber(json, "heights", f.heights);
}

}  // namespace zentavo
