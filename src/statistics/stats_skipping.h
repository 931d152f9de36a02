#pragma once

#include <array>
#include <optional>
#include <vector>

#include "analyses/skipping_habit_figures.h"
#include "history/draw_history.h"
#include "statistics/stats_distributions.h"
#include "statistics/stats_draws.h"
#include "statistics/stats_gap_test.h"

// The gaps of the skipping-habit table against the geometric law of a fair
// 6-of-42 draw, P(gap = g) = (1/7)(6/7)^g.
//
// Gaps are measured in counted draws of the 42-number game only: a draw
// whose numbers are unknown may have held the number, and the 36-number
// game gave each number other chances. As in the table, the gap before
// each drawing within the period is counted, reaching back before it; the
// open gap since the last drawing has not ended, so it is shown but not
// tested.
namespace zentavo::statistics {

struct SkippingStats {
  int number = 0;
  int period = 0;
  int draws_counted = 0;  // counted draws of the 42-number game
  LeftOut left_out;       // draws of the 42-number game left out
  int gaps = 0;           // ended gaps counted
  // Counter k < 99: gaps of k draws; counter 99: 99 or more.
  std::array<int, kSkipCounters> observed{};
  std::array<double, kSkipCounters> expected{};
  std::optional<int> open_gap;   // none when the newest counted draw holds the number
  double open_gap_chance = 0;    // P(gap >= open gap)
  std::vector<GapGroup> groups;  // adjacent lengths pooled to an expected count >= 5
  // None with fewer than two groups. Its p-value is simulated given the
  // number of gaps (see stats_gap_test.h), not read from the chi-square
  // table; degrees_of_freedom is the number of groups less one.
  std::optional<ChiSquareTest> test;
  int placements = 0;      // the random placements behind the p-value
  GapLayout layout;        // what they placed
  double p_value_low = 0;  // the span of the p-value as equal statistics fall
  double p_value_high = 0;
};

// tested_number 1..42, time_period 1..6.
SkippingStats ComputeSkippingStats(const DrawHistory& history, int tested_number, int time_period,
                                   const GapSimulation& simulation = GapSimulation());

// Pools lengths 0, 1, 2, ... from the shortest on, each group closing once
// its expected count reaches 5; the last group takes every longer length.
// expected_total is the number of gaps.
std::vector<GapGroup> PoolGapLengths(double expected_total);

}  // namespace zentavo::statistics
