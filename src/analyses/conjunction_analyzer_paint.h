#pragma once

#include "analyses/conjunction_analyzer_figures.h"
#include "platform/canvas.h"

namespace zentavo {

// The whole client area of the conjunction analyzer.
void PaintConjunctionAnalyzer(Canvas& canvas, const ConjunctionFigures& f);

}  // namespace zentavo
