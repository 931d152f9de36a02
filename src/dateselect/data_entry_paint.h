#pragma once

#include <string_view>

#include "dateselect/data_entry_figures.h"
#include "platform/canvas.h"

namespace zentavo {

// What the entry does not change: the outer frame, the instructions, the
// heading with the selected draw's date, the six empty slot boxes and the
// grid of the numbers 1..42.
void PaintDataEntryFrame(Canvas& canvas, std::string_view draw_date_text);

// The keyboard cursor: number n's cell frame in yellow while shown, in the
// grid's dark blue otherwise.
void PaintEntryCursor(Canvas& canvas, int n, bool shown);

// What the entry changes: the erasing of a deselected number's frame, the
// six slot values, the red frames of the chosen numbers and the message of
// whether the entry can be saved.
void PaintEntrySelection(Canvas& canvas, const EntryToggle& toggle);

}  // namespace zentavo
