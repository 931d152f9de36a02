#pragma once

#include <array>
#include <cstdint>

#include "history/draw_dates.h"

namespace zentavo {

// The globals that carry everything between windows. One object per run of
// the program, so every test starts from a fresh one.
struct AppState {
  int WindowState = 0;          // 0..13: the window on top
  int TestedNumber = 1;         // 1..42
  int TimePeriod = 0;           // 1..6 once a window has set it; 0 before
  int SelectedDraw = 0;         // the draw chosen in the select-date window
  int SelectableDrawCount = 0;  // draws that variants 5 and 8 offer
  int WorkingRow = 0;           // variant 7: working row 1..209
  DrawDateTexts date_texts;     // DayText, DrawDateText, DrawDateCountText
  std::array<uint8_t, 6> RandomPick{};
};

}  // namespace zentavo
