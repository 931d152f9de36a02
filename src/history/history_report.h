#pragma once

#include <string>

#include "history/draw_history.h"

// The history and the draw dates as JSON, for checking them with other tools.
namespace zentavo {

// {"draw_count": N, "draws": [{"index", "date", "numbers": [six]}, ...]}
// with every held draw, oldest first.
std::string HistoryReportJson(const DrawHistory& history);

// {"dates": [{"index", "weekday", "day", "month", "year", "DayText",
// "DrawDateText", "DrawDateCountText"}, ...]} for the indices from..to;
// empty when to < from.
std::string DatesReportJson(int from, int to);

}  // namespace zentavo
