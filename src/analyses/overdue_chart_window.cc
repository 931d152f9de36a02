/*
 * Shows the overdue ratings as a chart or as text, each time recomputed from the whole history
 * object, with no selection from the application state involved.
 */
#include "analyses/overdue_chart_window.h"

#include "analyses/overdue_chart_figures.h"
#include "analyses/overdue_chart_paint.h"
#include "shell/app.h"
#include "shell/figures_text.h"

namespace zentavo {

void OverdueChartWindow::Paint(Canvas& canvas) {
  PaintOverdueChart(canvas, ComputeOverdueFigures(app_.history()));
}

std::string OverdueChartWindow::ShownText() const {
  const OverdueFigures f = ComputeOverdueFigures(app_.history());
  return "Rating from 0 (drawn the most lately) to 10 (the least)\n\n" +
         ByNumberTable("Rating", [&](int n) { return Printf("%6.3f", f.scores[n]); });
}

}  // namespace zentavo
