#pragma once

#include <optional>

#include "platform/input.h"

// The keyboard cursor of the data entry grid: where the arrow keys and the
// typed digits move it. It is hidden until the keyboard first moves it.
namespace zentavo {

struct EntryCursor {
  int number = 1;  // the grid number under the cursor, 1..42
  bool shown = false;
  int typed = 0;  // the digits typed since the cursor last moved otherwise; 0 for none

  friend bool operator==(const EntryCursor& a, const EntryCursor& b) {
    return a.number == b.number && a.shown == b.shown && a.typed == b.typed;
  }
};

// The cursor after a key, shown: an arrow moves it one cell within the grid
// (a hidden cursor only shows where it is); a digit is added to the typed
// number, which the cursor goes to while it is 1..42, and a digit that
// would make it larger starts a new number. Nothing for any other key.
std::optional<EntryCursor> EntryCursorAfterKey(const EntryCursor& cursor, Key key);

}  // namespace zentavo
