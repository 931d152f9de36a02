#pragma once

#include "platform/color.h"

// What each element of the select-date and data entry windows is drawn in,
// named once for the painters and for the tests that look at their pixels.
namespace zentavo::date_window_colors {

// The text background and outer frame both windows draw first.
inline constexpr Color kBackground = colors::kLightGrey;
inline constexpr Color kFrame = colors::kRed;

namespace data_entry {
inline constexpr Color kCaptions = colors::kDarkBlue;  // the instructions too
inline constexpr Color kInstructionBox = colors::kRed;
inline constexpr Color kDrawDate = colors::kYellow;
inline constexpr Color kSlotBoxes = colors::kRed;
inline constexpr Color kSlotNumbers = colors::kBlue;
inline constexpr Color kGridCells = colors::kDarkBlue;
inline constexpr Color kGridNumbers = colors::kDarkBlue;
inline constexpr Color kCursor = colors::kYellow;  // hidden, it takes its cell's colour
// A chosen number's frame; a number let go is framed in the background.
inline constexpr Color kSelection = colors::kRed;
inline constexpr Color kValidText = colors::kBlue;
inline constexpr Color kInvalidText = colors::kRed;
}  // namespace data_entry

namespace select_date {
inline constexpr Color kPanels = colors::kMagenta;
inline constexpr Color kGridLines = colors::kBlue;
inline constexpr Color kNumberBoxes = colors::kMagenta;
inline constexpr Color kCaptions = colors::kDarkBlue;  // the prompt too
inline constexpr Color kDayNames = colors::kYellow;
inline constexpr Color kDrawDate = colors::kYellow;
inline constexpr Color kMonthAndDays = colors::kBlack;
// The selected day's cell; the others are framed in the background.
inline constexpr Color kSelectedDay = colors::kRed;
inline constexpr Color kNumbers = colors::kBlue;
}  // namespace select_date

}  // namespace zentavo::date_window_colors
