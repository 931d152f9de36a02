#pragma once

#include <string>

#include "app/cli/stats_conjunction.h"
#include "app/cli/stats_frequency.h"
#include "app/cli/stats_overdue.h"
#include "app/cli/stats_regression.h"
#include "app/cli/stats_skipping.h"

// The statistics as JSON objects. Arrays "by number" hold 42 entries, the
// first for number 1; a value that does not exist is null.
namespace zentavo::cli {

std::string FrequencyStatsJson(const FrequencyStats& s);
std::string SkippingStatsJson(const SkippingStats& s);
std::string OverdueStatsJson(const OverdueStats& s);
std::string ConjunctionStatsJson(const ConjunctionStats& s);
std::string RegressionStatsJson(const RegressionStats& s);

}  // namespace zentavo::cli
