#pragma once

#include "history/draw_history.h"
#include "history/json_writer.h"

// The history and the draw dates as JSON, for checking them with other tools.
// Each writes the keys of its report into an object the caller opened.
namespace zentavo {

// {"draw_count": N, "draws": [{"index", "date", "numbers": [six]}, ...]}
// with every held draw, oldest first.
void WriteHistoryReport(JsonWriter& json, const DrawHistory& history);

// {"dates": [{"index", "weekday", "day", "month", "year", "DayText",
// "DrawDateText", "DrawDateCountText"}, ...]} for the indices from..to;
// empty when to < from.
void WriteDatesReport(JsonWriter& json, int from, int to);

}  // namespace zentavo
