/*
 * Works out where a navigation command takes the selection, without touching any state: the caller
 * passes the current position and stores the result. One function moves a draw index from 0, the
 * other a working row from 1, and a move past an end stops at that end. Keys are first turned into
 * button commands, so they share the same rules.
 */
#include "dateselect/select_date_navigation.h"

#include <array>

#include "shell/command_ids.h"

namespace zentavo {

namespace {

constexpr int kFirstWorkingRow = 1;

// The draws that the Go Back and Go Forward items 1..4 jump.
constexpr std::array<int, 5> kJumpDraws{0, 100, 200, 500, 1000};

// The base itself is no jump item, so entry 0 of kJumpDraws is never used.
bool IsJumpItem(int command, int base) { return command > base && command <= base + 4; }

int Back(int s, int step) { return s >= step ? s - step : 0; }
// With last 1000 and step 500, 400 goes to 900 but 600 stops at 1000. A range shorter than the
// step also ends at last.
int Ahead(int s, int step, int last) { return s <= last - step ? s + step : last; }

}  // namespace

int NavigateSelection(int command, int selected_draw, int selectable_draw_count) {
  const int s = selected_draw;
  const int last = selectable_draw_count - 1;
  switch (command) {
    case cmd::kOneDrawBack: return s > 0 ? s - 1 : s;
    case cmd::kOneDrawAhead: return s < last ? s + 1 : s;
    case cmd::kEightDrawsBack: return Back(s, 8);
    case cmd::kEightDrawsAhead: return Ahead(s, 8, last);
    case cmd::kFirstEnteredDraw: return 0;
    case cmd::kLastEnteredDraw: return last;
    default: break;
  }
  if (IsJumpItem(command, cmd::kGoBackBase)) return Back(s, kJumpDraws[command - cmd::kGoBackBase]);
  if (IsJumpItem(command, cmd::kGoForwardBase)) {
    return Ahead(s, kJumpDraws[command - cmd::kGoForwardBase], last);
  }
  return s;
}

int NavigationButtonOfKey(Key key) {
  switch (key) {
    case Key::kLeft: return cmd::kOneDrawBack;
    case Key::kRight: return cmd::kOneDrawAhead;
    case Key::kPageUp: return cmd::kEightDrawsBack;
    case Key::kPageDown: return cmd::kEightDrawsAhead;
    case Key::kHome: return cmd::kFirstEnteredDraw;
    case Key::kEnd: return cmd::kLastEnteredDraw;
    default: return 0;
  }
}

int NavigateWorkingRow(int command, int working_row) {
  const int w = working_row;
  switch (command) {
    case cmd::kOneDrawBack: return w > kFirstWorkingRow ? w - 1 : w;
    case cmd::kOneDrawAhead: return w < kNextDrawRow ? w + 1 : w;
    case cmd::kEightDrawsBack: return w > 8 ? w - 8 : kFirstWorkingRow;
    case cmd::kEightDrawsAhead: return Ahead(w, 8, kNextDrawRow);
    // Row 208, the newest held draw, and not the end of the range: row 209 is reached by moving
    // ahead.
    case cmd::kLastEnteredDraw: return kWorkingRows;
    default: return w;
  }
}

}  // namespace zentavo
