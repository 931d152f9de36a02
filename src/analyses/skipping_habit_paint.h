#pragma once

#include "analyses/skipping_habit_figures.h"
#include "platform/canvas.h"

namespace zentavo {

// The fixed grid: frame, column and row heads, cell lines, "Tested Number:".
void PaintSkippingGrid(Canvas& canvas);

// The tested number, the 100 cells and the two header fields. Every field
// is overwritten in place, so it may run over an earlier table unerased.
void PaintSkippingTable(Canvas& canvas, const SkippingFigures& f);

}  // namespace zentavo
