/*
 * Turns mouse presses and keys into one stored x, which Paint converts into the shared
 * TestedNumber before it computes the figures. A key acts as a press on the label of the number it
 * chooses, so both inputs take the same path: store the x, refresh, let the paint apply it.
 */
#include "analyses/conjunction_analyzer_window.h"

#include "analyses/conjunction_analyzer_figures.h"
#include "analyses/conjunction_analyzer_paint.h"
#include "history/periods.h"
#include "shell/app.h"
#include "shell/figures_text.h"
#include "shell/tested_number_step.h"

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

// From TestedNumber 5, Up stores x = 13 * 6 + 50 = 128. A second Up before the paint finds 128 in
// column 125..137, so n is 6 and 7 is chosen.
void ConjunctionAnalyzerWindow::KeyDown(Key key) {
  // The number the next paint will test, so keys pressed before it count.
  const int n = NumberAtConjunctionClick(ConjunctionClickX, app_.state().TestedNumber);
  int chosen = 0;
  switch (key) {
    case Key::kUp:
    case Key::kRight:
    case Key::kPlus: chosen = NextTestedNumber(n); break;
    case Key::kDown:
    case Key::kLeft:
    case Key::kMinus: chosen = PreviousTestedNumber(n); break;
    default: return;
  }
  app_.desktop().FocusClientArea(window());
  // Label points span x 63..596 at y 363, inside the accepted area, so this press always stores a
  // click.
  LeftButtonDown(ConjunctionLabelPoint(chosen));
}

std::string ConjunctionAnalyzerWindow::ShownText() const {
  const AppState& s = app_.state();
  const ConjunctionFigures f =
      ComputeConjunctionFigures(app_.history(), s.TestedNumber, s.TimePeriod);
  return Printf("Tested number: %d\n", s.TestedNumber) + "Period: " + PeriodTitles[s.TimePeriod] +
         Printf("\nDrawn: %d %s\n\n", f.drawn, f.times_word.c_str()) +
         ByNumberTable("Drawn with it", [&](int n) {
           // The tested number's own count is a placeholder 0, hence the dash.
           return n == f.number ? std::string("    -") : Printf("%5d", f.counts[n]);
         });
}

}  // namespace zentavo
