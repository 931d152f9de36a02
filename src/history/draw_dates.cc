#include "history/draw_dates.h"

#include <cmath>

namespace zentavo {

const std::array<const char*, 7> DayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
const std::array<const char*, 13> MonthNames{
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};

namespace {

// February is left at 28 here and set for the year at hand by each user.
constexpr std::array<int, 13> kDaysPerMonth{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr int kFirstTwiceWeeklyDraw = 63;  // Wednesday July 18, 1984

// The real calendar's leap rule. Every fourth year alone would put the
// draws from March 2100 on a day early, and the history may grow that far.
bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int RealMonthLength(int month, int year) {
  if (month == 2) return IsLeapYear(year) ? 29 : 28;
  return kDaysPerMonth[month];
}

// From day 1 of month to day 1 of the same month a year later: the
// February in between is that of the same year for January and February,
// of the next year otherwise.
int DaysInYearFrom(int month, int year) {
  return IsLeapYear(month <= 2 ? year : year + 1) ? 366 : 365;
}

int TruncatedProduct(double a, double b) { return static_cast<int>(std::trunc(a * b)); }

}  // namespace

DrawDate DateOfDraw(int index) {
  DrawDate date;
  int d;
  if (index < kFirstTwiceWeeklyDraw) {
    date.weekday = "Saturday";
    d = 7 * index + 7;
    date.month = 5;
    date.year = 1983;
  } else {
    const int k = index - kFirstTwiceWeeklyDraw;
    d = 7 * (k / 2) + 18;
    date.month = 7;
    date.year = 1984;
    if (k % 2 == 1) {
      date.weekday = "Saturday";
      d += 3;
    } else {
      date.weekday = "Wednesday";
    }
  }
  // d is a day of the starting month that may run centuries past its end.
  while (d > DaysInYearFrom(date.month, date.year)) {
    d -= DaysInYearFrom(date.month, date.year);
    ++date.year;
  }
  while (d > RealMonthLength(date.month, date.year)) {
    d -= RealMonthLength(date.month, date.year);
    if (++date.month > 12) {
      date.month = 1;
      ++date.year;
    }
  }
  date.day = d;
  return date;
}

std::string CentreText(const std::string& text, int width) {
  std::string centred = text;
  while (static_cast<int>(centred.size()) < width) centred = " " + centred + " ";
  return centred;
}

int CalendarMonthLength(int month, int year) {
  int leap = (year % 4 == 0 || year == 2000) ? 1 : 0;
  if (year % 100 == 0) leap = 0;
  if (month != 2) return kDaysPerMonth[month];
  return year == 2000 ? 29 : 28 + leap;
}

int FirstWeekdayOfMonth(int month, int year) {
  int m = month;
  int y = year;
  if (m < 3) {  // January and February count as months 13 and 14 of the year before
    y -= 1;
    m += 12;
  }
  const int s = y > 2000 ? 1 : 0;
  const int big_m = TruncatedProduct(m - 2, 2.59);
  const int big_k = TruncatedProduct(y - 2000, 0.01);
  const int big_y = TruncatedProduct(y, 1.25);
  const int w = big_y + big_m - s * big_k;
  return w - 7 * (w / 7) + 1;
}

std::string TwoCharacterDay(int day) {
  std::string text = std::to_string(day);
  if (text.size() == 1) text.insert(0, 1, ' ');
  return text;
}

UpdatedDate UpdateDrawDateTexts(int index, DrawDateTexts& texts) {
  constexpr size_t kCountColumn = 29;  // where " (" stands in every count text
  UpdatedDate updated;
  updated.date = DateOfDraw(index);
  const DrawDate& date = updated.date;
  texts.DayText = TwoCharacterDay(date.day);
  texts.DrawDateText = date.weekday + " " + MonthNames[date.month] + " " + texts.DayText + ", " +
                       std::to_string(date.year);
  updated.centred_line = CentreText(texts.DrawDateText, 50);
  std::string padded = texts.DrawDateText;
  if (padded.size() < kCountColumn) padded.append(kCountColumn - padded.size(), ' ');
  texts.DrawDateCountText =
      padded + " (" + std::to_string(index + 1) + (index == 0 ? " Draw)" : " Draws)");
  return updated;
}

std::string DrawDateWords(int index) {
  const DrawDate date = DateOfDraw(index);
  return date.weekday + " " + MonthNames[date.month] + " " + std::to_string(date.day) + ", " +
         std::to_string(date.year);
}

}  // namespace zentavo
