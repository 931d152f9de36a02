#include "dateselect/calendar_click.h"

#include "dateselect/calendar_figures.h"
#include "history/draw_dates.h"

namespace zentavo {

namespace {

// The week rows: the grid's left and right sides, the line under the
// weekday row and the bottom line.
constexpr int kGridLeft = 20;
constexpr int kGridRight = 300;
constexpr int kWeekRowsTop = 86;
constexpr int kGridBottom = 302;
constexpr int kColumnWidth = 40;
constexpr int kRowHeight = 36;

bool SameMonth(const DrawDate& a, const DrawDate& b) {
  return a.month == b.month && a.year == b.year;
}

}  // namespace

std::optional<int> CalendarDayAt(Point client, int selected_draw) {
  if (client.x < kGridLeft || client.x >= kGridRight || client.y < kWeekRowsTop ||
      client.y >= kGridBottom) {
    return std::nullopt;
  }
  const int column = (client.x - kGridLeft) / kColumnWidth + 1;  // 1 = Sunday
  const int row = (client.y - kWeekRowsTop) / kRowHeight + 1;
  const DrawDate shown = DateOfDraw(selected_draw);
  const int day =
      kCalendarColumns * row + column - FirstWeekdayOfMonth(shown.month, shown.year) - 6;
  if (day < 1 || day > CalendarMonthLength(shown.month, shown.year)) return std::nullopt;
  return day;
}

std::optional<int> DrawOnCalendarDay(Point client, int selected_draw, int first_draw,
                                     int last_draw) {
  const std::optional<int> day = CalendarDayAt(client, selected_draw);
  if (!day) return std::nullopt;
  const DrawDate shown = DateOfDraw(selected_draw);
  // The draws of the month shown lie next to the selected one, on both
  // sides of it.
  for (int step : {-1, 1}) {
    for (int d = selected_draw; d >= first_draw && d <= last_draw; d += step) {
      const DrawDate date = DateOfDraw(d);
      if (!SameMonth(date, shown)) break;
      if (date.day == *day) return d;
    }
  }
  return std::nullopt;
}

}  // namespace zentavo
