#include "analyses/frequency_chart_window.h"

#include "analyses/frequency_chart_figures.h"
#include "analyses/frequency_chart_paint.h"
#include "shell/app.h"

namespace zentavo {

void FrequencyChartWindow::Paint(Canvas& canvas) {
  const AppState& s = app_.state();
  PaintFrequencyChart(canvas, ComputeFrequencyChartFigures(app_.history(), s.SelectedDraw),
                      s.date_texts.DrawDateCountText);
}

}  // namespace zentavo
