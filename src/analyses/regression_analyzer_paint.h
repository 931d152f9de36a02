#pragma once

#include "analyses/regression_analyzer_figures.h"
#include "platform/canvas.h"

namespace zentavo {

// The whole client area of the regression analyzer.
void PaintRegressionAnalyzer(Canvas& canvas, const RegressionFigures& f);

}  // namespace zentavo
