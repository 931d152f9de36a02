#pragma once

#include <array>
#include <vector>

#include "history/draw_history.h"
#include "statistics/stats_distributions.h"
#include "statistics/stats_draws.h"

// The companions of the tested number against a fair 6-of-42 draw: in a
// draw holding it, each other number is one of the five others with chance
// 5/41, so its companion count is binomial over the draws that hold it.
namespace zentavo::statistics {

struct ConjunctionStats {
  int number = 0;
  int period = 0;
  int draws_counted = 0;
  LeftOut left_out;
  int drawn = 0;                 // counted draws holding the tested number
  std::array<int, 43> counts{};  // by number; the tested number's own entry 0
  double expected = 0;           // drawn * 5/41 for every other number
  CountRange range;
  std::vector<int> outside;     // other numbers whose count lies outside the range
  double expected_outside = 0;  // 41 * the chance of a count outside it
};

// tested_number 1..42, time_period 1..5.
ConjunctionStats ComputeConjunctionStats(const DrawHistory& history, int tested_number,
                                         int time_period);

}  // namespace zentavo::statistics
