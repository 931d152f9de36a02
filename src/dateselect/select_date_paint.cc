/*
 * Draws the select-date window from positions computed per column and row, with all changing
 * content taken from CalendarFigures. The changing part is drawn over the fixed part without
 * clearing it, so its frames and padded texts must cover what the previous selection left behind.
 */
#include "dateselect/select_date_paint.h"

#include <string>

#include "dateselect/date_window_colors.h"
#include "shell/number_text.h"

namespace zentavo {

namespace {

using namespace date_window_colors::select_date;

constexpr int kPromptY = 276;

void PaintGrid(Canvas& canvas) {
  // One loop serves three series: nine horizontal lines from y = 14 to 302, eight vertical lines
  // from x = 20 to 300 starting at i = 0, and the six number boxes for i = 1..6.
  for (int i = -1; i <= 7; ++i) {
    if (i >= 0) {
      const int x = 40 * i + 20;
      // Only the two outer sides reach up to y = 14; the inner lines start at 50, which leaves the
      // band with the month title undivided.
      const bool outer_side = i == 0 || i == 7;
      canvas.DrawLine(x, outer_side ? 14 : 50, x, outer_side ? 301 : 300, PenStyle::kSolid, 2,
                      kGridLines);
    }
    if (i >= 1 && i <= 6) {
      canvas.DrawFrame(48 * i + 288, 158, 48 * i + 323, 194, 3, kNumberBoxes);
    }
    const int y = 36 * i + 50;
    canvas.DrawLine(21, y, 300, y, PenStyle::kSolid, 2, kGridLines);
  }
}

void PaintDayCells(Canvas& canvas, const CalendarFigures& f) {
  for (int r = 1; r <= kCalendarWeekRows; ++r) {
    for (int j = 1; j <= kCalendarColumns; ++j) {
      const CalendarCell& cell = f.Cell(r, j);
      // Row 1, column 1 gives x = 16 and y = 90, so its frame runs from (25, 91) to (54, 116),
      // inside the grid lines at 20, 60 and 86, 122.
      const int x = 8 * (5 * j - 3);
      const int y = 18 * (2 * r + 3);
      canvas.DrawFrame(x + 9, y + 1, x + 38, y + 26, 3,
                       cell.framed ? kSelectedDay : date_window_colors::kBackground);
      // An empty cell is still written, as blanks, to wipe a day number left by another month.
      const bool empty = cell.text == "  ";
      canvas.PutText(x + 12, y + 6, empty ? "     " : " " + cell.text + " ");
    }
  }
}

std::string NumberInBox(int n) { return " " + RightAligned(n, 2) + " "; }

}  // namespace

void PaintSelectDateFrame(Canvas& canvas, std::string_view prompt, int prompt_x) {
  canvas.SetTextBackground(date_window_colors::kBackground);
  canvas.DrawFrame(1, 1, 636, 438, 3, date_window_colors::kFrame);
  canvas.DrawFrame(5, 5, 313, 434, 3, kPanels);
  canvas.DrawFrame(313, 5, 632, 434, 3, kPanels);
  canvas.SetTextColor(kCaptions);
  canvas.PutText(345, 60, "Calv 'Zentavo' Numbers Drawn on:");
  canvas.PutText(prompt_x, kPromptY, prompt);
  PaintGrid(canvas);
  canvas.SetTextColor(kDayNames);
  for (int i = 0; i < 7; ++i) canvas.PutText(40 * i + 27, 60, DayNames[i], 3);
}

void PaintCalendar(Canvas& canvas, const CalendarFigures& f) {
  canvas.SetTextBackground(date_window_colors::kBackground);
  canvas.SetTextColor(kDrawDate);
  canvas.PutText(320, 96, f.centred_line);
  canvas.SetTextColor(kMonthAndDays);
  canvas.PutText(82, 24, f.title);
  PaintDayCells(canvas, f);
  canvas.SetTextColor(kNumbers);
  for (int i = 1; i <= 6; ++i) canvas.PutText(48 * i + 294, 168, NumberInBox(f.numbers[i - 1]));
}

}  // namespace zentavo
