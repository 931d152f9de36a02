/*
 * Shows the counts up to the selected draw, as a chart that reuses its figures between paints and
 * as text that computes its own.
 */
#include "analyses/frequency_chart_window.h"

#include "analyses/frequency_chart_figures.h"
#include "analyses/frequency_chart_paint.h"
#include "history/draw_dates.h"
#include "shell/app.h"
#include "shell/figures_text.h"

namespace zentavo {

void FrequencyChartWindow::Paint(Canvas& canvas) {
  const AppState& s = app_.state();
  const DrawHistory& history = app_.history();
  // The key must name everything the figures depend on, or a paint could show outdated ones. The
  // end text stays outside it, since it is passed on at each paint.
  PaintFrequencyChart(
      canvas,
      figures_.Get({history.Revision(), s.SelectedDraw},
                   [&] { return ComputeFrequencyChartFigures(history, s.SelectedDraw); }),
      s.date_texts.DrawDateCountText);
}

std::string FrequencyChartWindow::ShownText() const {
  const AppState& s = app_.state();
  const FrequencyChartFigures f = ComputeFrequencyChartFigures(app_.history(), s.SelectedDraw);
  // Draws are numbered from 0, so a selected draw of 9 means 10 draws.
  return SelectedDrawLine(s.SelectedDraw) + "Draws " + DrawDateWords(0) + " through " +
         DrawDateWords(f.draw) + Printf(", %d draws\n\n", f.draw + 1) +
         CountsTable("Drawn", f.counts);
}

}  // namespace zentavo
