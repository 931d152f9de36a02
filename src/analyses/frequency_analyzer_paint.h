#pragma once

#include "analyses/frequency_analyzer_figures.h"
#include "platform/canvas.h"

namespace zentavo {

// The whole client area of the frequency analyzer.
void PaintFrequencyAnalyzer(Canvas& canvas, const FrequencyFigures& f);

}  // namespace zentavo
