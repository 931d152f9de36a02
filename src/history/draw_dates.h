#pragma once

#include <array>
#include <string>

// Dates of draws, computed from the index by the draw schedule, and the
// texts in which the date of the selected draw is shown.
namespace zentavo {

extern const std::array<const char*, 7> DayNames;     // 0 = Sunday
extern const std::array<const char*, 13> MonthNames;  // 1..12; entry 0 empty

struct DrawDate {
  std::string weekday;  // "Wednesday" or "Saturday"
  int day = 0;
  int month = 0;
  int year = 0;
};

// The date texts of the selected draw, left for the windows opened from the
// select-date window.
struct DrawDateTexts {
  std::string DayText;
  std::string DrawDateText;
  std::string DrawDateCountText;
};

DrawDate DateOfDraw(int index);
std::string CentreText(const std::string& text, int width);
int CalendarMonthLength(int month, int year);
// 1 = Sunday .. 7 = Saturday.
int FirstWeekdayOfMonth(int month, int year);
// The day in decimal with a leading space when it has one digit.
std::string TwoCharacterDay(int day);

struct UpdatedDate {
  DrawDate date;
  std::string centred_line;  // CentreText(DrawDateText, 50)
};
UpdatedDate UpdateDrawDateTexts(int index, DrawDateTexts& texts);

// The date of a draw as a sentence has it: "Saturday March 1, 1997".
std::string DrawDateWords(int index);

}  // namespace zentavo
