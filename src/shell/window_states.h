#pragma once

// The values of WindowState: which window of the system is on top. The
// first-level windows (1..10) stand over the main window; the second-level
// ones (11..13) over the select-date window that opened them.
namespace zentavo::window_state {

inline constexpr int kMainWindow = 0;
inline constexpr int kFrequencyAnalyzer = 1;
inline constexpr int kRegressionAnalyzer = 2;
inline constexpr int kConjunctionAnalyzer = 3;
inline constexpr int kOverdueChart = 4;
inline constexpr int kSelectDateForChart = 5;
inline constexpr int kPatterns = 6;
inline constexpr int kSelectDateForEntry = 7;
inline constexpr int kSelectDateForTrend = 8;
inline constexpr int kSkippingHabitTable = 9;
inline constexpr int kRandomGenerator = 10;
inline constexpr int kFrequencyChart = 11;
inline constexpr int kTrendGraph = 12;
inline constexpr int kDataEntry = 13;

inline constexpr int kLast = kDataEntry;

constexpr bool IsAnalysisWindow(int state) { return state >= kFrequencyAnalyzer && state <= kLast; }

// The windows opened from a select-date window rather than from the main
// window; a window added later may take a code after them at either level.
constexpr bool IsSecondLevel(int state) {
  return state == kFrequencyChart || state == kTrendGraph || state == kDataEntry;
}

// Ends the program with a message when state names no analysis window: a
// bad code is a fault of its caller, never a window to guess.
void ExpectAnalysisWindow(int state);

}  // namespace zentavo::window_state
