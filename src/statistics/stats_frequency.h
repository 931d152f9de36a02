#pragma once

#include <array>
#include <optional>
#include <vector>

#include "history/draw_history.h"
#include "statistics/stats_distributions.h"
#include "statistics/stats_draws.h"

// How far the counts of the frequency analyzer and the frequency chart lie
// from what fair draws give by chance.
namespace zentavo::statistics {

// Below this expected count per number the chi-square law misjudges the
// counts of a game, and no test is made.
inline constexpr double kMinimumExpectedForTest = 1.5;

// The counted draws of one game (6 of 36 or 6 of 42) and the corrected
// Pearson statistic of its counts.
struct GameFrequencyTest {
  int numbers = 0;  // 36 or 42
  int draws = 0;
  double expected = 0;                // per number: 6 draws / numbers
  std::optional<ChiSquareTest> test;  // none when expected < kMinimumExpectedForTest
};

struct FrequencyStats {
  int first_draw = 0;  // the archive indices looked at
  int last_draw = 0;
  int draws_counted = 0;
  LeftOut left_out;
  // By number 1..42 (entry 0 unused), over the counted draws only.
  std::array<int, 43> counts{};
  std::array<double, 43> expected{};
  std::array<CountRange, 43> ranges{};
  std::vector<int> outside;              // numbers whose count lies outside its range
  double expected_outside = 0;           // how many a fair draw puts outside by chance
  std::vector<GameFrequencyTest> games;  // one per game among the draws
  // The sum of the statistics of the games that have a test, a chi-square
  // with the summed degrees of freedom, as the games are independent; none
  // when no game has one.
  std::optional<ChiSquareTest> test;
};

// The frequency analyzer: the last draws of period 1..5.
FrequencyStats ComputeFrequencyStats(const DrawHistory& history, int time_period);
// The frequency chart: draws 0..selected_draw.
FrequencyStats ComputeFrequencyChartStats(const DrawHistory& history, int selected_draw);

}  // namespace zentavo::statistics
