#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "dateselect/calendar_figures.h"
#include "dateselect/date_window_colors.h"
#include "dateselect/select_date_paint.h"
#include "history/draw_history.h"
#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/surface.h"

namespace zentavo {
namespace {

using namespace date_window_colors::select_date;

// A real calendar, worked out apart from the draw-date arithmetic: days
// since 1970-01-01 of a civil date and back (proleptic Gregorian).
long DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

struct Civil {
  int year, month, day;
};

Civil CivilFromDays(long z) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

int WeekdayOf(long days) { return static_cast<int>(((days % 7) + 11) % 7); }  // 0 = Sunday

int RealMonthLength(int y, int m) {
  const int ny = m == 12 ? y + 1 : y;
  const int nm = m == 12 ? 1 : m + 1;
  return static_cast<int>(DaysFromCivil(ny, nm, 1) - DaysFromCivil(y, m, 1));
}

// The schedule: Saturdays from May 7, 1983; from July 18, 1984 Wednesday
// and Saturday.
Civil RealDateOfDraw(int i) {
  if (i <= 62) return CivilFromDays(DaysFromCivil(1983, 5, 7) + 7L * i);
  const int k = i - 63;
  return CivilFromDays(DaysFromCivil(1984, 7, 18) + 7L * (k / 2) + (k % 2 == 1 ? 3 : 0));
}

std::string Two(int day) { return day < 10 ? " " + std::to_string(day) : std::to_string(day); }

DrawRecord SomeRecord() { return DrawRecord{{3, 9, 14, 27, 33, 41}}; }

// The month of draw i as a real calendar shows it, with the draw's day
// framed and falling on a Wednesday or a Saturday.
void ExpectRealMonthOfDraw(int i) {
  const Civil real = RealDateOfDraw(i);
  const CalendarFigures f = ComputeCalendarFigures(i, SomeRecord());
  ASSERT_EQ(f.date.year, real.year) << "draw " << i;
  ASSERT_EQ(f.date.month, real.month) << "draw " << i;
  ASSERT_EQ(f.date.day, real.day) << "draw " << i;

  const long first = DaysFromCivil(real.year, real.month, 1);
  const int lead = WeekdayOf(first);
  const int length = RealMonthLength(real.year, real.month);
  int framed = 0;
  for (int r = 1; r <= 6; ++r) {
    for (int j = 1; j <= 7; ++j) {
      const int day = 7 * (r - 1) + (j - 1) - lead + 1;
      const bool in_month = day >= 1 && day <= length;
      const CalendarCell& cell = f.Cell(r, j);
      ASSERT_EQ(cell.text, in_month ? Two(day) : "  ")
          << "draw " << i << " row " << r << " col " << j;
      ASSERT_EQ(cell.framed, in_month && day == real.day)
          << "draw " << i << " row " << r << " col " << j;
      framed += cell.framed;
      // The framed day stands in the column of the draw's weekday.
      if (cell.framed) {
        ASSERT_EQ(DayNames[j - 1], f.date.weekday) << "draw " << i;
      }
    }
  }
  ASSERT_EQ(framed, 1) << "draw " << i;
  const int weekday = WeekdayOf(DaysFromCivil(real.year, real.month, real.day));
  ASSERT_TRUE(weekday == 3 || weekday == 6) << "draw " << i;
}

TEST(CalendarFigures, EveryMonthOfTheHistoryMatchesARealCalendar) {
  std::set<std::pair<int, int>> months_seen;
  // Every held draw and the next one after the newest.
  for (int i = 0; i <= 1380; ++i) {
    ExpectRealMonthOfDraw(i);
    const Civil real = RealDateOfDraw(i);
    months_seen.insert({real.year, real.month});
  }
  // May 1983 through March 1997.
  EXPECT_EQ(months_seen.size(), 8u + 13 * 12 + 3);
}

// Appended draws run to December 2297, across 2100 and 2200, which are not
// leap years.
TEST(CalendarFigures, EveryDrawThatCanBeAddedMatchesARealCalendar) {
  for (int i = 1381; i <= kMaxDrawCount; ++i) ExpectRealMonthOfDraw(i);
}

std::string RowText(const CalendarFigures& f, int r) {
  std::string row;
  for (int j = 1; j <= 7; ++j) row += "[" + f.Cell(r, j).text + "]";
  return row;
}

TEST(CalendarFigures, FebruaryNineteenNinetySeven) {
  const CalendarFigures f = ComputeCalendarFigures(1379, SomeRecord());
  EXPECT_EQ(f.title, "        February  1997        ");
  EXPECT_EQ(f.first_weekday, 7);
  EXPECT_EQ(f.month_length, 28);
  EXPECT_EQ(RowText(f, 1), "[  ][  ][  ][  ][  ][  ][ 1]");
  EXPECT_EQ(RowText(f, 2), "[ 2][ 3][ 4][ 5][ 6][ 7][ 8]");
  EXPECT_EQ(RowText(f, 4), "[16][17][18][19][20][21][22]");
  EXPECT_EQ(RowText(f, 5), "[23][24][25][26][27][28][  ]");
  EXPECT_EQ(RowText(f, 6), "[  ][  ][  ][  ][  ][  ][  ]");
  EXPECT_TRUE(f.Cell(5, 4).framed);
  EXPECT_EQ(f.texts.DrawDateText, "Wednesday February 26, 1997");
  EXPECT_EQ(f.centred_line, CentreText("Wednesday February 26, 1997", 50));
}

TEST(CalendarFigures, MayNineteenEightyThree) {
  const CalendarFigures f = ComputeCalendarFigures(0, SomeRecord());
  EXPECT_EQ(f.title, std::string(11, ' ') + "May  1983" + std::string(11, ' '));
  EXPECT_EQ(f.first_weekday, 1);
  EXPECT_EQ(RowText(f, 1), "[ 1][ 2][ 3][ 4][ 5][ 6][ 7]");
  EXPECT_EQ(RowText(f, 5), "[29][30][31][  ][  ][  ][  ]");
  EXPECT_EQ(RowText(f, 6), "[  ][  ][  ][  ][  ][  ][  ]");
  EXPECT_TRUE(f.Cell(1, 7).framed);
  EXPECT_EQ(f.texts.DayText, " 7");
  EXPECT_EQ(f.texts.DrawDateCountText, "Saturday May  7, 1983" + std::string(8, ' ') + " (1 Draw)");
}

TEST(CalendarFigures, MarchNineteenNinetySevenNeedsAllSixRows) {
  const CalendarFigures f = ComputeCalendarFigures(1380, DrawRecord{});
  EXPECT_EQ(f.first_weekday, 7);
  EXPECT_EQ(RowText(f, 1), "[  ][  ][  ][  ][  ][  ][ 1]");
  EXPECT_EQ(RowText(f, 6), "[30][31][  ][  ][  ][  ][  ]");
  EXPECT_TRUE(f.Cell(1, 7).framed);
  EXPECT_EQ(f.texts.DrawDateText, "Saturday March  1, 1997");
  for (int n : f.numbers) EXPECT_EQ(n, 0);
}

// February 2100 has 28 days, so the Wednesday after Saturday the 27th is
// March 3, framed under "We".
TEST(CalendarFigures, AcrossTheEndOfFebruaryTwentyOneHundred) {
  const CalendarFigures february = ComputeCalendarFigures(12128, SomeRecord());
  EXPECT_EQ(february.texts.DrawDateText, "Saturday February 27, 2100");
  EXPECT_EQ(february.first_weekday, 2);
  EXPECT_EQ(february.month_length, 28);
  EXPECT_EQ(RowText(february, 4), "[21][22][23][24][25][26][27]");
  EXPECT_EQ(RowText(february, 5), "[28][  ][  ][  ][  ][  ][  ]");
  EXPECT_TRUE(february.Cell(4, 7).framed);

  const CalendarFigures march = ComputeCalendarFigures(12129, SomeRecord());
  EXPECT_EQ(march.texts.DrawDateText, "Wednesday March  3, 2100");
  EXPECT_EQ(march.title, CentreText("March  2100", 30));
  EXPECT_EQ(march.first_weekday, 2);
  EXPECT_EQ(RowText(march, 1), "[  ][ 1][ 2][ 3][ 4][ 5][ 6]");
  EXPECT_TRUE(march.Cell(1, 4).framed);
  EXPECT_FALSE(march.Cell(1, 3).framed);
}

TEST(CalendarFigures, OneDigitDayFramesOnlyItsOwnCell) {
  // Day 1 and the "1" of 10..19 or 21, 31 must not be mistaken for each
  // other: the comparison is of two-character texts.
  const CalendarFigures f = ComputeCalendarFigures(1380, DrawRecord{});
  EXPECT_FALSE(f.Cell(3, 4).framed);  // 11
  EXPECT_FALSE(f.Cell(6, 2).framed);  // 31
}

// --- Pixels ---------------------------------------------------------------

Surface PaintedCalendar(int draw, const DrawRecord& record) {
  Surface s(638, 440);
  Canvas c(s, s.Bounds());
  PaintSelectDateFrame(c, "Select End-Date for the Chart using Calendar", 330);
  PaintCalendar(c, ComputeCalendarFigures(draw, record));
  return s;
}

// The frame of the cell in row r, column j: (8X+9, 18Y+1)-(8X+38, 18Y+26).
Color CellFrameTopLeft(const Surface& s, int r, int j) {
  return s.At(8 * (5 * j - 3) + 9, 18 * (2 * r + 3) + 1);
}
Color CellFrameBottomRight(const Surface& s, int r, int j) {
  return s.At(8 * (5 * j - 3) + 38, 18 * (2 * r + 3) + 26);
}

TEST(SelectDatePaint, SelectedDayIsFramedRedInItsCell) {
  const Surface s = PaintedCalendar(1379, SomeRecord());
  // Day 26: row 5, column 4, frame x = 145..174, y = 235..260 widened by
  // the 3-pixel pen.
  EXPECT_EQ(CellFrameTopLeft(s, 5, 4), kSelectedDay);
  EXPECT_EQ(CellFrameBottomRight(s, 5, 4), kSelectedDay);
  EXPECT_EQ(s.At(145, 248), kSelectedDay);        // left side
  EXPECT_EQ(s.At(160, 238), colors::kLightGrey);  // inside, above the text
  EXPECT_EQ(CellFrameTopLeft(s, 5, 3), date_window_colors::kBackground);
  EXPECT_EQ(CellFrameTopLeft(s, 4, 4), date_window_colors::kBackground);
}

TEST(SelectDatePaint, MovingTheSelectionWithinAMonthMovesTheFrame) {
  Surface s(638, 440);
  Canvas c(s, s.Bounds());
  PaintSelectDateFrame(c, "Select End-Date for the Chart using Calendar", 330);
  PaintCalendar(c, ComputeCalendarFigures(1379, SomeRecord()));  // Wednesday 26
  PaintCalendar(c, ComputeCalendarFigures(1378, SomeRecord()));  // Saturday 22
  EXPECT_EQ(CellFrameTopLeft(s, 5, 4), date_window_colors::kBackground);
  EXPECT_EQ(CellFrameTopLeft(s, 4, 7), kSelectedDay);
}

bool HasColorIn(const Surface& s, int x0, int y0, int x1, int y1, Color c) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (s.At(x, y) == c) return true;
  return false;
}

TEST(SelectDatePaint, GridNumbersAndTextsStandWhereTheyBelong) {
  const Surface s = PaintedCalendar(0, SomeRecord());
  // Outer frame red, the two panels magenta, grid blue.
  EXPECT_EQ(s.At(1, 200), date_window_colors::kFrame);
  EXPECT_EQ(s.At(5, 200), kPanels);
  EXPECT_EQ(s.At(313, 200), kPanels);
  EXPECT_EQ(s.At(20, 200), kGridLines);
  EXPECT_EQ(s.At(100, 14), kGridLines);
  EXPECT_EQ(s.At(100, 302), kGridLines);
  // The first number box, (336, 158)-(371, 194), holds "  3 " in blue.
  EXPECT_EQ(s.At(336, 176), kNumberBoxes);
  EXPECT_TRUE(HasColorIn(s, 354, 168, 360, 181, kNumbers));
  EXPECT_FALSE(HasColorIn(s, 342, 168, 354, 181, kNumbers));  // space, space
  // The title in black inside the title row; the date in yellow at (320, 96).
  EXPECT_TRUE(HasColorIn(s, 82, 24, 268, 37, kMonthAndDays));
  EXPECT_TRUE(HasColorIn(s, 320, 96, 626, 109, kDrawDate));
  // Day 7 in row 1, column 7: " 7 " from x = 268, in black.
  EXPECT_TRUE(HasColorIn(s, 280, 96, 286, 109, kMonthAndDays));
  // The prompt in dark blue at (330, 276).
  EXPECT_TRUE(HasColorIn(s, 330, 276, 600, 289, kCaptions));
}

TEST(SelectDatePaint, MarchTwentyOneHundredFramesTheThirdUnderWednesday) {
  const Surface s = PaintedCalendar(12129, SomeRecord());
  EXPECT_EQ(CellFrameTopLeft(s, 1, 4), kSelectedDay);
  EXPECT_EQ(CellFrameBottomRight(s, 1, 4), kSelectedDay);
  EXPECT_EQ(CellFrameTopLeft(s, 1, 3), date_window_colors::kBackground);
  // Day 3 in row 1, column 4: " 3 " from x = 148, in black.
  EXPECT_TRUE(HasColorIn(s, 156, 96, 162, 109, kMonthAndDays));
}

}  // namespace
}  // namespace zentavo
