/*
 * Each paint recounts the history for the current TimePeriod, which must be valid before the first
 * paint.
 */
#include "analyses/frequency_analyzer_window.h"

#include "analyses/frequency_analyzer_figures.h"
#include "analyses/frequency_analyzer_paint.h"
#include "shell/app.h"

namespace zentavo {

void FrequencyAnalyzerWindow::Paint(Canvas& canvas) {
  PaintFrequencyAnalyzer(canvas, ComputeFrequencyFigures(app_.history(), app_.state().TimePeriod));
}

}  // namespace zentavo
