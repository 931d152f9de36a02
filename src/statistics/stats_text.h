#pragma once

#include <string>

#include "statistics/stats_conjunction.h"
#include "statistics/stats_frequency.h"
#include "statistics/stats_overdue.h"
#include "statistics/stats_regression.h"
#include "statistics/stats_skipping.h"

// The statistics as a short report for a reader, one idea a line.
namespace zentavo::statistics {

std::string FrequencyStatsText(const FrequencyStats& s, const std::string& title);
std::string SkippingStatsText(const SkippingStats& s);
std::string OverdueStatsText(const OverdueStats& s);
std::string ConjunctionStatsText(const ConjunctionStats& s);
std::string RegressionStatsText(const RegressionStats& s);

// That the past does not change the next draw, at archive index
// next_draw_index, and the chance it gives every number.
std::string NextDrawLine(int next_draw_index);

}  // namespace zentavo::statistics
