#include "history/draw_dates.h"

#include <cmath>

namespace zentavo {

const std::array<const char*, 7> DayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
const std::array<const char*, 13> MonthNames{"",     "January", "February",  "March",
                                             "April", "May",    "June",      "July",
                                             "August", "September", "October", "November",
                                             "December"};

namespace {

// February is left at 28 here and set for the year at hand by each user.
constexpr std::array<int, 13> kDaysPerMonth{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr int kFirstTwiceWeeklyDraw = 63;  // Wednesday July 18, 1984
constexpr int kDaysInEightYears = 2922;
constexpr int kDaysInFourYears = 1461;

// The draw-date walk's own leap rule: every fourth year. It is true up to
// February 2100, which no held or appended draw reaches in practice.
int WalkMonthLength(int month, int year) {
  if (month == 2) return year % 4 == 0 ? 29 : 28;
  return kDaysPerMonth[month];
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
  while (d > kDaysInEightYears) {
    d -= kDaysInEightYears;
    date.year += 8;
  }
  while (d > kDaysInFourYears) {
    d -= kDaysInFourYears;
    date.year += 4;
  }
  // d is a day of the starting month that may run months past its end.
  do {
    const int length = WalkMonthLength(date.month, date.year);
    if (d > length) {
      d -= length;
      if (++date.month > 12) {
        date.month = 1;
        ++date.year;
      }
    }
  } while (d > WalkMonthLength(date.month, date.year));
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

}  // namespace zentavo
