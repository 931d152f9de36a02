#pragma once

#include "history/periods.h"
#include "platform/input.h"

// Where each navigation command of the select-date window moves the
// selection. Every result is clamped to the variant's range, so a command
// at an end of the range leaves the selection where it is.
namespace zentavo {

// Variants 5 and 8: the selected draw after command, within
// 0..selectable_draw_count - 1. Commands 1021..1026, 301..304, 401..404;
// any other command leaves the selection unchanged.
int NavigateSelection(int command, int selected_draw, int selectable_draw_count);

// Variant 7: the working row after command, within 1..209. Commands
// 1021..1024 and 1026; any other command leaves the row unchanged.
int NavigateWorkingRow(int command, int working_row);

// The navigation button that a key presses: Left and Right one draw, Page
// Up and Page Down eight draws, Home and End the first and the last draw;
// 0 for any other key.
int NavigationButtonOfKey(Key key);

// The draw index of a working row for a history of draw_count draws: row
// 208 is the newest held draw, row 209 the next one.
inline int DrawOfWorkingRow(int working_row, int draw_count) {
  return draw_count - kNextDrawRow + working_row;
}

inline int WorkingRowOfDraw(int draw, int draw_count) { return draw - draw_count + kNextDrawRow; }

}  // namespace zentavo
