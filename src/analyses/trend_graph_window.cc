/*
 * Recomputes the trend from the selected draw, the selectable count and the tested number on each
 * paint, and passes on the stored start date text.
 */
#include "analyses/trend_graph_window.h"

#include "analyses/trend_graph_figures.h"
#include "analyses/trend_graph_paint.h"
#include "shell/app.h"

namespace zentavo {

void TrendGraphWindow::Paint(Canvas& canvas) {
  const AppState& s = app_.state();
  PaintTrendGraph(canvas,
                  ComputeTrendGraphFigures(app_.history(), s.SelectedDraw, s.SelectableDrawCount,
                                           s.TestedNumber),
                  s.date_texts.DrawDateText);
}

}  // namespace zentavo
