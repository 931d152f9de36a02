/*
 * Paints the trend graph at fixed pixel positions, back to front: background and frame, texts,
 * grid, then the trend line, so that the thick line lies over the grid. Nothing is computed about
 * the draws here: the numbers, texts and vertices arrive ready in the figures, and only the start
 * date comes separately.
 */
#include "analyses/trend_graph_paint.h"

#include "analyses/chart_colors.h"
#include "analyses/chart_common.h"
#include "shell/number_text.h"

namespace zentavo {

namespace {

using namespace chart_colors::trend_graph;

// The zero line of the grid. It has to equal the y of the first vertex in the figures, or the
// trend would start off zero.
constexpr int kCentreY = 220;
// One grid step is 18 pixels: three draws holding the number (3 * 6) or eighteen without it. The
// line labelled +2 therefore lies at y 220 - 36 = 184.
constexpr int kGridStep = 18;

void PaintTexts(Canvas& canvas, const TrendGraphFigures& f, std::string_view start_date_text) {
  canvas.SetTextColor(kCaptions);
  canvas.PutText(500, 5, "Tested Number:");
  canvas.PutText(94, 5, "From:");
  canvas.PutText(111, 20, "To:");
  canvas.SetTextColor(kSpanAndDates);
  canvas.PutText(10, 5, f.span_text);
  canvas.PutText(140, 5, start_date_text);
  canvas.PutText(140, 20, f.end_date_text);
  canvas.SetTextColor(kTestedNumber);
  canvas.PutText(610, 5, RightAligned(f.number, 2));
}

void PaintGrid(Canvas& canvas) {
  canvas.SetTextColor(kGridLabels);
  canvas.DrawLine(10, kCentreY, 610, kCentreY, PenStyle::kSolid, 1, kCentreLine);
  canvas.PutText(624, 212, "0");
  for (int k = 1; k <= 9; ++k) {
    const int below = kCentreY + kGridStep * k;
    const int above = kCentreY - kGridStep * k;
    canvas.DrawLine(8, below, 610, below, PenStyle::kDotted, 1, kGridLines);
    canvas.DrawLine(8, above, 610, above, PenStyle::kDotted, 1, kGridLines);
    canvas.PutText(613, 212 - kGridStep * k, "+" + RightAligned(k, 2));
    canvas.PutText(616, 212 + kGridStep * k, "-" + RightAligned(k, 2));
  }
}

// Drawn as it runs: the canvas clips whatever leaves the client area.
void PaintLine(Canvas& canvas, const TrendGraphFigures& f) {
  // Each segment joins a vertex to the one before it, so a list of one vertex or none draws
  // nothing.
  for (size_t i = 1; i < f.points.size(); ++i) {
    const Point from = f.points[i - 1];
    const Point to = f.points[i];
    canvas.DrawLine(from.x, from.y, to.x, to.y, PenStyle::kSolid, 4, kTrendLine);
  }
}

}  // namespace

void PaintTrendGraph(Canvas& canvas, const TrendGraphFigures& f, std::string_view start_date_text) {
  canvas.SetTextBackground(chart_colors::kBackground);
  canvas.DrawFilledBox(1, 1, 637, 439, 3, chart_colors::kFrame);
  PaintTexts(canvas, f, start_date_text);
  PaintGrid(canvas);
  PaintLine(canvas, f);
}

}  // namespace zentavo
