/*
 * Shows one set of trend figures in two forms, as a picture and as text to copy. Both methods
 * compute the figures afresh from the application's current state and keep nothing between calls,
 * so the copied text follows the same selection as the picture.
 */
#include "analyses/trend_graph_window.h"

#include "analyses/trend_graph_figures.h"
#include "analyses/trend_graph_paint.h"
#include "shell/app.h"
#include "shell/figures_text.h"

namespace zentavo {

void TrendGraphWindow::Paint(Canvas& canvas) {
  const AppState& s = app_.state();
  PaintTrendGraph(canvas,
                  ComputeTrendGraphFigures(app_.history(), s.SelectedDraw, s.SelectableDrawCount,
                                           s.TestedNumber),
                  s.date_texts.DrawDateText);
}

std::string TrendGraphWindow::ShownText() const {
  const DrawHistory& h = app_.history();
  const AppState& s = app_.state();
  const TrendGraphFigures f =
      ComputeTrendGraphFigures(h, s.SelectedDraw, s.SelectableDrawCount, s.TestedNumber);
  std::string text =
      Printf("Tested number: %d\n", s.TestedNumber) + SelectedDrawLine(s.SelectedDraw);
  // The count comes from the ends of the graph, not from f.span, which runs on to the newest draw:
  // draws 100 to 699 are 600 draws, however many follow.
  text += Printf("Draws %d to %d (%d draws)\n\n", f.draw, f.last, f.last - f.draw + 1);
  text += " Draw  Drawn  Line height\n";
  // Each point after the first belongs to one draw; up is a smaller y.
  for (size_t i = 1; i < f.points.size(); ++i)
    text +=
        Printf("%5d  %5s  %11d\n", f.draw + static_cast<int>(i) - 1,
               h.Archive(f.draw + static_cast<int>(i) - 1).Contains(s.TestedNumber) ? "yes" : "no",
               f.points[0].y - f.points[i].y);
  // Heights count from the first vertex: a hit followed by a miss gives 6, then 5.
  return text;
}

}  // namespace zentavo
