/*
 * Works out the regression figures afresh from the history and the current TestedNumber on each
 * paint, then draws them.
 */
#include "analyses/regression_analyzer_window.h"

#include "analyses/regression_analyzer_figures.h"
#include "analyses/regression_analyzer_paint.h"
#include "shell/app.h"

namespace zentavo {

void RegressionAnalyzerWindow::Paint(Canvas& canvas) {
  PaintRegressionAnalyzer(canvas,
                          ComputeRegressionFigures(app_.history(), app_.state().TestedNumber));
}

}  // namespace zentavo
