// The analyses that read the archive rather than the two-year working copy,
// on histories of growing length.
#include <benchmark/benchmark.h>

#include <map>

#include "analyses/skipping_habit_figures.h"
#include "bench_suites.h"
#include "dateselect/frequency_chart_figures.h"
#include "dateselect/trend_graph_figures.h"
#include "synthetic_history.h"

namespace zentavo::bench {
namespace {

constexpr int kAllDrawsPeriod = 6;
constexpr int kTestedNumber = 7;

// Built once per length: a repetition must time the analysis, not the
// history it reads.
const DrawHistory& HistoryOf(int draw_count) {
  static std::map<int, DrawHistory> histories;
  auto it = histories.find(draw_count);
  if (it == histories.end()) it = histories.emplace(draw_count, SyntheticHistory(draw_count)).first;
  return it->second;
}

void FrequencyChartToNewest(benchmark::State& state) {
  const DrawHistory& history = HistoryOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeFrequencyChartFigures(history, history.LastDrawIndex()));
  }
}

void SkippingAllDraws(benchmark::State& state) {
  const DrawHistory& history = HistoryOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeSkippingFigures(history, kTestedNumber, kAllDrawsPeriod));
  }
}

void TrendFromFirstDraw(benchmark::State& state) {
  const DrawHistory& history = HistoryOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        ComputeTrendGraphFigures(history, 0, history.DrawCount(), kTestedNumber));
  }
}

}  // namespace

void RegisterArchiveBenchmarks() {
  for (auto* b : {benchmark::RegisterBenchmark("archive/frequency_chart", FrequencyChartToNewest),
                  benchmark::RegisterBenchmark("archive/skipping_all_draws", SkippingAllDraws),
                  benchmark::RegisterBenchmark("archive/trend_from_draw_0", TrendFromFirstDraw)}) {
    b->Arg(1380)->Arg(8000)->Arg(32767);
  }
}

}  // namespace zentavo::bench
