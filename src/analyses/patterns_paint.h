#pragma once

#include "analyses/patterns_figures.h"
#include "platform/canvas.h"

namespace zentavo {

// The fixed part of the patterns window: frame, column ticks and labels.
void PaintPatternsFrame(Canvas& canvas);

// The indicated number and every stroke, each in its current colour, so a
// change of the indicated number needs no erasing.
void PaintPatternStrokes(Canvas& canvas, const PatternsFigures& f, int tested_number);

}  // namespace zentavo
