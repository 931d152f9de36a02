#pragma once

// The proleptic Gregorian calendar by day numbers (days since 1970-01-01),
// after Howard Hinnant's days_from_civil and civil_from_days: an oracle that
// shares no arithmetic with the draw-date code it checks.
namespace zentavo::testing {

struct CivilDate {
  int year;
  int month;  // 1..12
  int day;    // 1..31
};

inline long DaysFromCivil(int year, int month, int day) {
  const long y = year - (month <= 2 ? 1 : 0);
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long year_of_era = y - era * 400;
  const long day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097 + day_of_era - 719468;
}

inline CivilDate CivilFromDays(long days) {
  days += 719468;
  const long era = (days >= 0 ? days : days - 146096) / 146097;
  const long day_of_era = days - era * 146097;
  const long year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const long day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const long mp = (5 * day_of_year + 2) / 153;
  const int day = static_cast<int>(day_of_year - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(year_of_era + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

// 0 = Sunday .. 6 = Saturday; 1970-01-01 was a Thursday.
inline int WeekdayOfDays(long days) { return static_cast<int>(((days % 7) + 7 + 4) % 7); }

}  // namespace zentavo::testing
