#pragma once

#include <array>

// The constant tables that cut the two-year working copy into the time
// periods, indexed by the TimePeriod code 1..6 (entry 0 unused).
namespace zentavo {

inline constexpr int kWorkingRows = 208;  // rows 1..208 hold held draws
inline constexpr int kNextDrawRow = 209;  // the row of the next draw

inline constexpr std::array<int, 7> PeriodFirstRow{0, 1, 105, 157, 183, 197, 209};
inline constexpr std::array<int, 7> PeriodDrawCount{0, 208, 104, 52, 26, 12, 0};
inline constexpr std::array<int, 6> OverdueDivisor{0, 104, 52, 26, 13, 6};

// Each period in words, as a sentence speaks of it.
inline constexpr std::array<const char*, 7> PeriodWords{
    "", "past 2 years", "past year", "past 6 months", "past 3 months", "past 6 weeks", "all draws"};

// Each period as a heading names it, with the draws it spans.
inline constexpr std::array<const char*, 7> PeriodTitles{"",
                                                         "Past 2 Years (208 draws)",
                                                         "Past Year (104 draws)",
                                                         "Past 6 Months (52 draws)",
                                                         "Past 3 Months (26 draws)",
                                                         "Past 6 Weeks (12 draws)",
                                                         "Since May 7, 1983 (every draw)"};

inline constexpr bool ValidPeriod(int code) { return code >= 1 && code <= 6; }

}  // namespace zentavo
