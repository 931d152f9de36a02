/*
 * Lays out the month of one draw as a grid of day texts with a title. UpdateDrawDateTexts has to
 * run first: it gives the date behind the title, month length and first weekday, and the DayText
 * that decides the framed cell.
 */
#include "dateselect/calendar_figures.h"

namespace zentavo {

namespace {

constexpr int kTitleWidth = 30;

}  // namespace

CalendarFigures ComputeCalendarFigures(int draw, const DrawRecord& record) {
  CalendarFigures f;
  f.draw = draw;
  const UpdatedDate updated = UpdateDrawDateTexts(draw, f.texts);
  f.date = updated.date;
  f.centred_line = updated.centred_line;
  f.title = CentreText(std::string(MonthNames[f.date.month]) + "  " + std::to_string(f.date.year),
                       kTitleWidth);
  f.month_length = CalendarMonthLength(f.date.month, f.date.year);
  f.first_weekday = FirstWeekdayOfMonth(f.date.month, f.date.year);
  for (int r = 1; r <= kCalendarWeekRows; ++r) {
    for (int j = 1; j <= kCalendarColumns; ++j) {
      // With first_weekday 4, row 1 column 4 gives 7 + 4 - 4 - 6 = 1, while column 3 gives 0 and
      // stays blank.
      const int k = 7 * r + j - f.first_weekday - 6;
      CalendarCell& cell = f.cells[r - 1][j - 1];
      cell.text = (k >= 1 && k <= f.month_length) ? TwoCharacterDay(k) : "  ";
      // Compared as texts, so an empty cell never matches the selected day.
      cell.framed = cell.text == f.texts.DayText;
    }
  }
  for (int i = 0; i < 6; ++i) f.numbers[i] = record.numbers[i];
  return f;
}

}  // namespace zentavo
