/*
 * Checks the draw dates, the month arithmetic and the display texts built from them. The expected
 * dates come from stepping day numbers along the draw schedule and converting them with the civil
 * calendar, so they share no arithmetic with DateOfDraw. Fixed cases beside the sweeps pin the
 * schedule change, leap days and exact spacing. The text tests then check what UpdateDrawDateTexts
 * stores in the caller's DrawDateTexts and what it returns.
 */
#include "history/draw_dates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/civil_calendar.h"
#include "history/draw_history.h"

namespace zentavo {
namespace {

using testing::CivilDate;
using testing::CivilFromDays;
using testing::DaysFromCivil;
using testing::WeekdayOfDays;

// The day numbers of draws 0..last, stepped along the game's schedule:
// weekly on Saturdays from May 7, 1983 through index 62, then from
// Wednesday July 18, 1984 on Wednesdays and Saturdays.
std::vector<long> ScheduledDays(int last) {
  constexpr int kWednesday = 3;
  std::vector<long> days{DaysFromCivil(1983, 5, 7)};
  for (int index = 1; index <= last; ++index) {
    const long before = days.back();
    // The step leads to draw index from the one before. Draw 62 falls on Saturday July 14, 1984;
    // for 63 the day before is a Saturday, so 4 days lead to Wednesday July 18, and 3 more to
    // Saturday July 21.
    const int step = index <= 62 ? 7 : WeekdayOfDays(before) == kWednesday ? 3 : 4;
    days.push_back(before + step);
  }
  return days;
}

// The weekday is worked out from the day number alone, so a right date under a wrong day name
// still fails.
void ExpectRealDate(int index, long days) {
  const CivilDate real = CivilFromDays(days);
  const DrawDate date = DateOfDraw(index);
  EXPECT_EQ(date.year, real.year) << "index " << index;
  EXPECT_EQ(date.month, real.month) << "index " << index;
  EXPECT_EQ(date.day, real.day) << "index " << index;
  EXPECT_EQ(date.weekday, DayNames[WeekdayOfDays(days)]) << "index " << index;
}

// Appended and imported draws may take the history to index 32767, past the
// century years 2100 and 2200, which are not leap years.
TEST(DateOfDraw, EveryIndexFallsOnItsRealDate) {
  // Both ends count, so this holds kMaxDrawCount + 1 days. The last belongs to the draw that would
  // follow a full history.
  const std::vector<long> days = ScheduledDays(kMaxDrawCount);
  // A check on the oracle itself: the first midweek draw must land on July 18 before the schedule
  // is used to judge DateOfDraw.
  EXPECT_EQ(CivilFromDays(days[63]).day, 18);
  for (int index = 0; index <= kMaxDrawCount; ++index) ExpectRealDate(index, days[index]);
}

TEST(DateOfDraw, ReferenceDates) {
  struct Case {
    int index;
    const char* weekday;
    int day, month, year;
  };
  // The pairs sit on either side of a boundary: the turn of the year (34, 35), the change to two
  // draws a week (62, 63) and the end of February 2100 (12128, 12129). From Saturday February 27,
  // 2100 four days lead to March 3 because that February has 28 days; a leap day would give March
  // 2.
  const Case cases[] = {
      {0, "Saturday", 7, 5, 1983},       {34, "Saturday", 31, 12, 1983},
      {35, "Saturday", 7, 1, 1984},      {62, "Saturday", 14, 7, 1984},
      {63, "Wednesday", 18, 7, 1984},    {64, "Saturday", 21, 7, 1984},
      {858, "Saturday", 29, 2, 1992},    {1379, "Wednesday", 26, 2, 1997},
      {1380, "Saturday", 1, 3, 1997},    {12128, "Saturday", 27, 2, 2100},
      {12129, "Wednesday", 3, 3, 2100},  {22566, "Saturday", 8, 3, 2200},
      {32767, "Wednesday", 8, 12, 2297},
  };
  for (const Case& c : cases) {
    const DrawDate date = DateOfDraw(c.index);
    EXPECT_EQ(date.weekday, c.weekday) << c.index;
    EXPECT_EQ(date.day, c.day) << c.index;
    EXPECT_EQ(date.month, c.month) << c.index;
    EXPECT_EQ(date.year, c.year) << c.index;
  }
}

// In these years February 29 was a Wednesday in 1984, when draws were still weekly on Saturdays, a
// Monday in 1988 and a Thursday in 1996. Only the Saturday of 1992 met a draw.
TEST(DateOfDraw, OnlyIndex858FallsOnAFebruary29) {
  for (int index = 0; index <= 1379; ++index) {
    const DrawDate date = DateOfDraw(index);
    EXPECT_EQ(date.month == 2 && date.day == 29, index == 858) << index;
  }
}

// Draws reach December 2297; the rule's 2000 exception leaves 2400 wrong.
TEST(CalendarMonthLength, MatchesTheRealCalendarFrom1983To2399) {
  for (int year = 1983; year <= 2399; ++year) {
    for (int month = 1; month <= 12; ++month) {
      const int next_year = month == 12 ? year + 1 : year;
      const int next_month = month == 12 ? 1 : month + 1;
      // A month's length is the distance between its first day and the next month's first day.
      // December is measured to January 1 of the following year.
      const long length = DaysFromCivil(next_year, next_month, 1) - DaysFromCivil(year, month, 1);
      EXPECT_EQ(CalendarMonthLength(month, year), length) << month << "/" << year;
    }
  }
}

TEST(CalendarMonthLength, CenturyYearsAreLeapOnlyIn2000) {
  EXPECT_EQ(CalendarMonthLength(2, 1996), 29);
  EXPECT_EQ(CalendarMonthLength(2, 1997), 28);
  EXPECT_EQ(CalendarMonthLength(2, 2000), 29);
  for (int year : {1900, 2100, 2200, 2300, 2400})
    EXPECT_EQ(CalendarMonthLength(2, year), 28) << year;
}

// The oracle counts from 0 for Sunday, FirstWeekdayOfMonth from 1, hence the added 1: May 1, 1983
// was a Sunday and gives 1.
int RealFirstWeekday(int month, int year) {
  return WeekdayOfDays(DaysFromCivil(year, month, 1)) + 1;
}

TEST(FirstWeekdayOfMonth, MatchesTheRealCalendarFrom1983To2399) {
  for (int year = 1983; year <= 2399; ++year)
    for (int month = 1; month <= 12; ++month)
      EXPECT_EQ(FirstWeekdayOfMonth(month, year), RealFirstWeekday(month, year))
          << month << "/" << year;
}

// Its century term is right from March 1900 to February 2400 and wrong just
// outside, which bounds where the month calendar may be trusted.
TEST(FirstWeekdayOfMonth, AgreesFromMarch1900ToFebruary2400) {
  for (int year = 1900; year <= 2400; ++year) {
    for (int month = 1; month <= 12; ++month) {
      // March 1900 and February 2400 are the first and last months inside. Comparing the agreement
      // itself with this flag makes the test fail on a mismatch inside and equally on a match
      // outside, so both edges are pinned.
      const bool inside = (year > 1900 || month >= 3) && (year < 2400 || month <= 2);
      EXPECT_EQ(FirstWeekdayOfMonth(month, year) == RealFirstWeekday(month, year), inside)
          << month << "/" << year;
    }
  }
}

TEST(FirstWeekdayOfMonth, WorkedExamples) {
  EXPECT_EQ(FirstWeekdayOfMonth(5, 1983), 1);
  EXPECT_EQ(FirstWeekdayOfMonth(1, 1997), 4);
  EXPECT_EQ(FirstWeekdayOfMonth(2, 1997), 7);
  // The same weekday as February 1, since 28 days are four whole weeks. The 2100 pair below shows
  // the same for a century year without a leap day.
  EXPECT_EQ(FirstWeekdayOfMonth(3, 1997), 7);
  EXPECT_EQ(FirstWeekdayOfMonth(2, 2100), 2);  // Monday
  EXPECT_EQ(FirstWeekdayOfMonth(3, 2100), 2);
}

// Spaces are added in pairs, one on each side, while the text is shorter than the width. An odd
// gap therefore ends one over: "ab" at width 5 becomes 6 characters, and 21 characters at width 50
// become 51. Text already wide enough stays as it is.
TEST(CentreText, PadsBothSidesUntilWideEnough) {
  struct Case {
    std::string text;
    int width;
    std::string centred;
  };
  const Case cases[] = {
      {"", 0, ""},
      {"", 3, std::string(4, ' ')},
      {"ab", 4, " ab "},
      {"ab", 5, "  ab  "},
      {"abc", 3, "abc"},
      {"abcdef", 3, "abcdef"},
      {std::string(21, 'x'), 50,
       std::string(15, ' ') + std::string(21, 'x') + std::string(15, ' ')},
      {std::string(22, 'x'), 50,
       std::string(14, ' ') + std::string(22, 'x') + std::string(14, ' ')},
  };
  for (const Case& c : cases) EXPECT_EQ(CentreText(c.text, c.width), c.centred) << c.text;
}

TEST(TwoCharacterDay, SingleDigitsGetALeadingSpace) {
  EXPECT_EQ(TwoCharacterDay(1), " 1");
  EXPECT_EQ(TwoCharacterDay(9), " 9");
  EXPECT_EQ(TwoCharacterDay(10), "10");
  EXPECT_EQ(TwoCharacterDay(31), "31");
}

TEST(UpdateDrawDateTexts, ExactTextsOfTheFirstAndLastDraws) {
  struct Case {
    int index;
    std::string day_text, date_text, count_text;
  };
  // The draw number is the index plus one, and only index 0 takes the singular. The spaces after
  // the date bring the bracket to offset 30: 21 + 8 + 1 for the first draw, 27 + 3 for draw 1379.
  const Case cases[] = {
      {0, " 7", "Saturday May  7, 1983",
       "Saturday May  7, 1983" + std::string(8, ' ') + " (1 Draw)"},
      {1, "14", "Saturday May 14, 1983",
       "Saturday May 14, 1983" + std::string(8, ' ') + " (2 Draws)"},
      {1379, "26", "Wednesday February 26, 1997", "Wednesday February 26, 1997   (1380 Draws)"},
      {1380, " 1", "Saturday March  1, 1997",
       "Saturday March  1, 1997" + std::string(6, ' ') + " (1381 Draws)"},
      {12129, " 3", "Wednesday March  3, 2100",
       "Wednesday March  3, 2100" + std::string(5, ' ') + " (12130 Draws)"},
  };
  for (const Case& c : cases) {
    DrawDateTexts texts;
    const UpdatedDate updated = UpdateDrawDateTexts(c.index, texts);
    EXPECT_EQ(texts.DayText, c.day_text) << c.index;
    EXPECT_EQ(texts.DrawDateText, c.date_text) << c.index;
    EXPECT_EQ(texts.DrawDateCountText, c.count_text) << c.index;
    // The centred line is made from the date alone, without the count.
    EXPECT_EQ(updated.centred_line, CentreText(c.date_text, 50)) << c.index;
    EXPECT_EQ(updated.date.day, DateOfDraw(c.index).day) << c.index;
  }
}

TEST(UpdateDrawDateTexts, CentredLineOfTheFirstDraw) {
  DrawDateTexts texts;
  const std::string line = UpdateDrawDateTexts(0, texts).centred_line;
  EXPECT_EQ(line, std::string(15, ' ') + "Saturday May  7, 1983" + std::string(15, ' '));
}

// The count texts line up in one column for every selectable draw.
TEST(UpdateDrawDateTexts, CountStandsInTheSameColumnForEveryDraw) {
  // One object serves all the draws, so text left over from a longer date before would show up in
  // the next comparison.
  DrawDateTexts texts;
  for (int index = 0; index <= 1380; ++index) {
    UpdateDrawDateTexts(index, texts);
    const size_t length = texts.DrawDateText.size();
    EXPECT_GE(length, 21u) << index;
    // The longest date is a Wednesday in September: 9 + 1 + 9 + 1 + 2 + 2 + 4 = 28 characters,
    // which still leaves two spaces before the bracket.
    EXPECT_LE(length, 28u) << index;
    EXPECT_EQ(texts.DrawDateCountText.compare(0, length, texts.DrawDateText), 0) << index;
    EXPECT_EQ(texts.DrawDateCountText.find('('), 30u) << index;
    // The substring runs to the end of the text, so anything after the closing bracket fails too.
    EXPECT_EQ(texts.DrawDateCountText.substr(31),
              std::to_string(index + 1) + (index == 0 ? " Draw)" : " Draws)"))
        << index;
  }
}

TEST(DateNames, TablesHoldTheNamesInOrder) {
  EXPECT_STREQ(DayNames[0], "Sunday");
  EXPECT_STREQ(DayNames[3], "Wednesday");
  EXPECT_STREQ(DayNames[6], "Saturday");
  EXPECT_STREQ(MonthNames[1], "January");
  EXPECT_STREQ(MonthNames[9], "September");
  EXPECT_STREQ(MonthNames[12], "December");
  // Nine characters is the limit behind the 28-character date and the fixed count column; a longer
  // name would break that alignment.
  for (const char* name : DayNames) EXPECT_LE(std::string(name).size(), 9u);
  for (int m = 1; m <= 12; ++m) EXPECT_LE(std::string(MonthNames[m]).size(), 9u);
}

}  // namespace
}  // namespace zentavo
