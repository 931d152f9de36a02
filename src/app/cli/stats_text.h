#pragma once

#include <string>

#include "app/cli/stats_conjunction.h"
#include "app/cli/stats_frequency.h"
#include "app/cli/stats_overdue.h"
#include "app/cli/stats_regression.h"
#include "app/cli/stats_skipping.h"

// The statistics as a short report for a reader, one idea a line.
namespace zentavo::cli {

std::string FrequencyStatsText(const FrequencyStats& s, const std::string& title);
std::string SkippingStatsText(const SkippingStats& s);
std::string OverdueStatsText(const OverdueStats& s);
std::string ConjunctionStatsText(const ConjunctionStats& s);
std::string RegressionStatsText(const RegressionStats& s);

// That the past does not change the next draw, at archive index
// next_draw_index, and the chance it gives every number.
std::string NextDrawLine(int next_draw_index);

}  // namespace zentavo::cli
