/*
 * Computes the regression of the TestedNumber anew for each paint and each text request, so both
 * follow the current history and selection without stored results. The text version reuses the
 * padded strings that the chart draws.
 */
#include "analyses/regression_analyzer_window.h"

#include "analyses/regression_analyzer_figures.h"
#include "analyses/regression_analyzer_paint.h"
#include "history/periods.h"
#include "shell/app.h"
#include "shell/figures_text.h"

namespace zentavo {

void RegressionAnalyzerWindow::Paint(Canvas& canvas) {
  PaintRegressionAnalyzer(canvas,
                          ComputeRegressionFigures(app_.history(), app_.state().TestedNumber));
}

std::string RegressionAnalyzerWindow::ShownText() const {
  const AppState& s = app_.state();
  const RegressionFigures f = ComputeRegressionFigures(app_.history(), s.TestedNumber);
  std::string text = Printf("Tested number: %d\n\n", s.TestedNumber);
  text += Printf("%-26s  %5s  %10s  %8s  %9s  %6s\n", "Period", "Draws", "Reg.Factor", "Cor",
                 "{Cor^2}", "Freq");
  // Correlation, percentage and frequency arrive already padded to 8, 9 and 6 characters, so their
  // formats need no width here.
  for (const RegressionPeriodFigures& p : f.periods)
    text += Printf("%-26s  %5d  %10s  %s  %s  %s\n", PeriodTitles[p.period], p.N, p.factor.c_str(),
                   p.correlation.c_str(), p.percentage.c_str(), p.frequency.c_str());
  return text;
}

}  // namespace zentavo
