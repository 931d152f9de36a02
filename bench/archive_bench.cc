// The analyses that read the archive rather than the two-year working copy,
// on histories of growing length.
#include <benchmark/benchmark.h>

#include <map>
#include <utility>

#include "analyses/frequency_chart_figures.h"
#include "analyses/skipping_habit_figures.h"
#include "analyses/trend_graph_figures.h"
#include "bench_suites.h"
#include "synthetic_history.h"

namespace zentavo::bench {
namespace {

constexpr int kAllDrawsPeriod = 6;

// The tested number moves on with every iteration, as Number UP does. Timing
// one number's scan over and over would let the branch predictor learn the
// whole of a short history by heart, and the 1380 draws would look cheaper
// per draw than any history a user has.
int NextNumber(int number) { return number % 42 + 1; }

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
  int number = 0;
  for (auto _ : state) {
    number = NextNumber(number);
    benchmark::DoNotOptimize(ComputeSkippingFigures(history, number, kAllDrawsPeriod));
  }
}

void TrendFromFirstDraw(benchmark::State& state) {
  const DrawHistory& history = HistoryOf(static_cast<int>(state.range(0)));
  int number = 0;
  for (auto _ : state) {
    number = NextNumber(number);
    benchmark::DoNotOptimize(ComputeTrendGraphFigures(history, 0, history.DrawCount(), number));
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
