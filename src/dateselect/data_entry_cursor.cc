/*
 * Turns one key into a new cursor and leaves the given one unchanged. Arrows go through Moved,
 * which forgets the typed digits; digits go through Typed, which builds them into a number.
 */
#include "dateselect/data_entry_cursor.h"

#include <algorithm>

#include "dateselect/data_entry_figures.h"

namespace zentavo {

namespace {

constexpr int kHighest = kEntryGridColumns * kEntryGridRows;

EntryCursor Moved(const EntryCursor& cursor, int column_step, int row_step) {
  EntryCursor c = cursor;
  c.typed = 0;
  if (!c.shown) {
    c.shown = true;
    return c;
  }
  // Numbers run down the columns: 10 is column 1, row 2, so Right gives 7 * 2 + 2 + 1 = 17.
  // Clamping stops at the edges instead of wrapping.
  const int column =
      std::clamp((c.number - 1) / kEntryGridRows + column_step, 0, kEntryGridColumns - 1);
  const int row = std::clamp((c.number - 1) % kEntryGridRows + row_step, 0, kEntryGridRows - 1);
  c.number = kEntryGridRows * column + row + 1;
  return c;
}

EntryCursor Typed(const EntryCursor& cursor, int digit) {
  EntryCursor c = cursor;
  c.shown = true;
  c.typed = c.typed * 10 + digit;
  // After 4 and 2, a 1 would make 421, so typing restarts at 1.
  if (c.typed > kHighest) c.typed = digit;
  // A lone 0 leaves the number where it is.
  if (c.typed >= 1) c.number = c.typed;
  return c;
}

}  // namespace

std::optional<EntryCursor> EntryCursorAfterKey(const EntryCursor& cursor, Key key) {
  switch (key) {
    case Key::kLeft: return Moved(cursor, -1, 0);
    case Key::kRight: return Moved(cursor, 1, 0);
    case Key::kUp: return Moved(cursor, 0, -1);
    case Key::kDown: return Moved(cursor, 0, 1);
    default: break;
  }
  const int digit = DigitOfKey(key);
  if (digit < 0) return std::nullopt;
  return Typed(cursor, digit);
}

}  // namespace zentavo
