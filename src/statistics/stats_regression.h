#pragma once

#include <array>
#include <optional>

#include "history/draw_history.h"
#include "statistics/stats_draws.h"

// Whether the slope of drawn-or-not against time in each period of the
// regression analyzer stands out from no trend at all: its standard error,
// t statistic and two-sided p-value with N - 2 degrees of freedom. The fit
// is over the counted draws only, each keeping its place k in the period.
namespace zentavo::statistics {

struct RegressionPeriodStats {
  int period = 0;
  int draws_counted = 0;
  LeftOut left_out;
  int hits = 0;
  double slope = 0;  // per draw
  // None when the number came in none or all of the counted draws (the fit
  // is then exact and says nothing) or fewer than three draws were counted.
  std::optional<double> standard_error;
  std::optional<double> t;
  std::optional<double> p_value;
  int degrees_of_freedom = 0;
};

struct RegressionStats {
  int number = 0;
  std::array<RegressionPeriodStats, 5> periods;  // codes 1..5 in order
};

RegressionStats ComputeRegressionStats(const DrawHistory& history, int tested_number);

}  // namespace zentavo::statistics
