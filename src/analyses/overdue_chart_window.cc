/*
 * Rates all numbers afresh from the current history on each paint and keeps no result.
 */
#include "analyses/overdue_chart_window.h"

#include "analyses/overdue_chart_figures.h"
#include "analyses/overdue_chart_paint.h"
#include "shell/app.h"

namespace zentavo {

void OverdueChartWindow::Paint(Canvas& canvas) {
  PaintOverdueChart(canvas, ComputeOverdueFigures(app_.history()));
}

}  // namespace zentavo
