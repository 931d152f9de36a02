#pragma once

// The fixed command numbers of buttons, menu items and internal commands.
namespace zentavo::cmd {

inline constexpr int kAbout = 12;
inline constexpr int kPeriodItemBase = 100;  // 101..106: Time Period items
inline constexpr int kHelpFirst = 109;       // 109..118: main help items
inline constexpr int kHelpLast = 118;
inline constexpr int kGoBackBase = 300;        // 301..304
inline constexpr int kGoForwardBase = 400;     // 401..404
inline constexpr int kNumberItemBase = 600;    // 601..642: Number to Test
inline constexpr int kPeriodButtonBase = 716;  // 717..721: period buttons
inline constexpr int kOpenWindowFirst = 1000;  // 1000..1009: main buttons
// The main window's button that opens the first-level window of WindowState
// state (1..10).
constexpr int OpenWindowButton(int state) { return kOpenWindowFirst + state - 1; }
inline constexpr int kSaveEntry = 1000;  // in the data entry window
inline constexpr int kExitProgram = 1010;
inline constexpr int kExit = 1013;  // first-level windows
inline constexpr int kNumberDown = 1015;
inline constexpr int kNumberUp = 1016;
inline constexpr int kExitSecondLevel = 1017;
inline constexpr int kGenerate = 1019;
inline constexpr int kOpenFollowing = 1020;
inline constexpr int kOneDrawBack = 1021;
inline constexpr int kOneDrawAhead = 1022;
inline constexpr int kEightDrawsBack = 1023;
inline constexpr int kEightDrawsAhead = 1024;
inline constexpr int kFirstEnteredDraw = 1025;
inline constexpr int kLastEnteredDraw = 1026;
// The select-date window's moves: its buttons 1021..1026 and the items of
// its Go Back and Go Forward menus.
constexpr bool IsDrawNavigation(int id) {
  return (id >= kOneDrawBack && id <= kLastEnteredDraw) ||
         (id > kGoBackBase && id <= kGoBackBase + 4) ||
         (id > kGoForwardBase && id <= kGoForwardBase + 4);
}
inline constexpr int kHelpSelectDateChart = 1131;
inline constexpr int kHelpFrequencyChart = 1132;
inline constexpr int kHelpSelectDateEntry = 1151;
inline constexpr int kHelpDataEntry = 1152;
inline constexpr int kHelpSelectDateTrend = 1161;
inline constexpr int kHelpTrendGraph = 1162;
inline constexpr int kRedrawCalendar = 11115;
inline constexpr int kDrawPatternStrokes = 11116;
inline constexpr int kDrawSkippingTable = 11117;
inline constexpr int kToggleEntryNumber = 11118;
// Sent by the "Remove" button of the question the Delete key asks in the
// data entry calendar.
inline constexpr int kRemoveNewestEntry = 11119;
// Sent by the answers of the question a close request asks in the data
// entry window while its numbers are not saved.
inline constexpr int kSaveAndExitProgram = 11120;
inline constexpr int kDiscardAndExitProgram = 11121;

}  // namespace zentavo::cmd
