#pragma once

#include <array>
#include <string>

#include "history/draw_dates.h"
#include "history/draw_record.h"

// The month calendar of the select-date window for one draw: everything it
// shows that depends on the selected draw.
namespace zentavo {

inline constexpr int kCalendarWeekRows = 6;
inline constexpr int kCalendarColumns = 7;  // Sunday first

struct CalendarCell {
  std::string text;     // the day in two characters, or two spaces
  bool framed = false;  // the selected draw's day: framed red
};

struct CalendarFigures {
  int draw = 0;
  DrawDate date;
  DrawDateTexts texts;       // left for the windows opened from the calendar
  std::string centred_line;  // the draw's date centred to 50 characters
  std::string title;         // month, two spaces, year, centred to 30
  int month_length = 0;
  int first_weekday = 0;  // 1 = Sunday .. 7 = Saturday
  std::array<std::array<CalendarCell, kCalendarColumns>, kCalendarWeekRows> cells;
  std::array<int, 6> numbers{};  // of the selected draw; 0 where not held

  // row 1..6, column 1..7.
  const CalendarCell& Cell(int row, int column) const { return cells[row - 1][column - 1]; }
};

// draw is the selected DrawIndex (up to DrawCount, the next draw included);
// record holds its six numbers.
CalendarFigures ComputeCalendarFigures(int draw, const DrawRecord& record);

}  // namespace zentavo
