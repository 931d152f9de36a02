#pragma once

#include <string>

#include "history/draw_history.h"

// The statistics of zentavo-cli report --stats, beside the figures in JSON
// or on their own as a short readable text.
namespace zentavo::cli {

enum class StatsFormat { kJson, kText };

// The selection a report was asked for; what a report does not use is 0.
struct StatsSelection {
  int number = 0;
  int period = 0;
  int draw = 0;
};

// Whether report `what` (frequency, frequency-chart, skipping, overdue,
// conjunction, regression) has statistics.
bool HasStats(const std::string& what);

// "json" or "text"; false for anything else.
bool ParseStatsFormat(const std::string& text, StatsFormat* format);

// JSON: figures_json, an object, with the statistics added under "stats".
// Text: the statistics alone. what must have statistics.
std::string StatsReport(const std::string& what, const DrawHistory& history,
                        const StatsSelection& selection, StatsFormat format,
                        const std::string& figures_json);

}  // namespace zentavo::cli
