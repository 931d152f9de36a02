/*
 * Draws the overdue ratings as bars against a fixed axis from 0 to 10. The axis is built from
 * constants alone, while the bars use the tops worked out with the figures.
 */
#include "analyses/overdue_chart_paint.h"

#include "analyses/chart_colors.h"
#include "analyses/chart_common.h"
#include "shell/number_text.h"

namespace zentavo {

namespace {

using namespace chart_colors::overdue_chart;

// Ten ratings take 330 pixels, one less than the 331 that the bars are scaled to.
constexpr int kPixelsPerRating = 33;

void PaintRatingAxis(Canvas& canvas) {
  canvas.SetTextColor(kRatingLabels);
  for (int k = 0; k <= 10; ++k) {
    canvas.PutText(18, 347 - kPixelsPerRating * k, RightAligned(k, 2), 2);
    // Rating 0 lies on the baseline and gets a label but no tick.
    if (k == 0) continue;
    const int y = kChartBaselineY - kPixelsPerRating * k;
    canvas.DrawLine(36, y, 39, y, PenStyle::kSolid, 1, kRatingTicks);
  }
}

void PaintBars(Canvas& canvas, const OverdueFigures& f) {
  // From 42 down, so each bar covers the guide lines of the higher numbers.
  for (int n = 42; n >= 1; --n) {
    const int top = f.bar_tops[n];
    PaintChartBar(canvas, n, top, kBars);
    if (top < kChartBaselineY) {
      // The guide line runs one pixel above the bar's top.
      canvas.DrawLine(45, top - 1, ChartBarX(n), top - 1, PenStyle::kDotted, 1, kGuideLines);
    }
  }
}

}  // namespace

void PaintOverdueChart(Canvas& canvas, const OverdueFigures& f) {
  PaintChartFrameAndAxes(canvas);
  PaintNumberLabels(canvas, kNumberLabels);
  PaintRatingAxis(canvas);
  PaintBars(canvas, f);
}

}  // namespace zentavo
