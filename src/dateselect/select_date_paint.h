#pragma once

#include <string_view>

#include "dateselect/calendar_figures.h"
#include "platform/canvas.h"

namespace zentavo {

// The parts of the select-date window that never change with the
// selection: outer frame, panels, headings, the prompt, the calendar grid,
// the boxes of the six numbers and the weekday names.
void PaintSelectDateFrame(Canvas& canvas, std::string_view prompt, int prompt_x);

// What depends on the selected draw: its centred date, the month title, the
// day cells with the selected day framed red (and every other cell framed
// light grey, which removes an earlier selection's frame) and its numbers.
void PaintCalendar(Canvas& canvas, const CalendarFigures& f);

}  // namespace zentavo
