/*
 * Shows the frequency figures of the chosen period as a chart or as text, computing them afresh
 * from the history for each. TimePeriod must already be valid when either method runs, because
 * ComputeFrequencyFigures requires it.
 */
#include "analyses/frequency_analyzer_window.h"

#include "analyses/frequency_analyzer_figures.h"
#include "analyses/frequency_analyzer_paint.h"
#include "history/periods.h"
#include "shell/app.h"
#include "shell/figures_text.h"

namespace zentavo {

void FrequencyAnalyzerWindow::Paint(Canvas& canvas) {
  PaintFrequencyAnalyzer(canvas, ComputeFrequencyFigures(app_.history(), app_.state().TimePeriod));
}

std::string FrequencyAnalyzerWindow::ShownText() const {
  const AppState& s = app_.state();
  const FrequencyFigures f = ComputeFrequencyFigures(app_.history(), s.TimePeriod);
  return "Period: " + std::string(PeriodTitles[s.TimePeriod]) + "\n\n" +
         CountsTable("Drawn", f.counts) +
         Printf("\nLeast drawn %d times, most drawn %d times\n", f.minimum, f.maximum);
}

}  // namespace zentavo
