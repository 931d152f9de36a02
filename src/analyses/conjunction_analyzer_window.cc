#include "analyses/conjunction_analyzer_window.h"

#include "analyses/conjunction_analyzer_figures.h"
#include "analyses/conjunction_analyzer_paint.h"
#include "shell/app.h"

namespace zentavo {

ConjunctionAnalyzerWindow::ConjunctionAnalyzerWindow(App& app)
    : AnalysisWindow(app), ConjunctionClickX(kNoConjunctionClick) {}

void ConjunctionAnalyzerWindow::Paint(Canvas& canvas) {
  AppState& state = app_.state();
  state.TestedNumber = NumberAtConjunctionClick(ConjunctionClickX, state.TestedNumber);
  PaintConjunctionAnalyzer(
      canvas, ComputeConjunctionFigures(app_.history(), state.TestedNumber, state.TimePeriod));
}

void ConjunctionAnalyzerWindow::LeftButtonDown(Point client) {
  ConjunctionClickX = ConjunctionClickFor(client);
  if (ConjunctionClickX != kNoConjunctionClick) app_.RefreshChart(window());
}

}  // namespace zentavo
