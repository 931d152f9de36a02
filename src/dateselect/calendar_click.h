#pragma once

#include <optional>

#include "platform/geometry.h"

// Which draw a press on the select-date calendar chooses.
namespace zentavo {

// The day of the month shown for selected_draw that a press at client
// point falls on: the 40 x 36 cell between the grid lines of a week row.
// Nothing for the title and weekday rows, empty cells and presses outside.
std::optional<int> CalendarDayAt(Point client, int selected_draw);

// The draw held on the day under the press, within first_draw..last_draw;
// nothing when no draw of that range falls on that day.
std::optional<int> DrawOnCalendarDay(Point client, int selected_draw, int first_draw,
                                     int last_draw);

}  // namespace zentavo
