/*
 * Paints figures looked up by history revision and selected draw; anything else the computation
 * comes to depend on has to join that key.
 */
#include "analyses/frequency_chart_window.h"

#include "analyses/frequency_chart_paint.h"
#include "shell/app.h"

namespace zentavo {

void FrequencyChartWindow::Paint(Canvas& canvas) {
  const AppState& s = app_.state();
  const DrawHistory& history = app_.history();
  PaintFrequencyChart(
      canvas,
      figures_.Get({history.Revision(), s.SelectedDraw},
                   [&] { return ComputeFrequencyChartFigures(history, s.SelectedDraw); }),
      s.date_texts.DrawDateCountText);
}

}  // namespace zentavo
