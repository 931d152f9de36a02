/*
 * Draws the parts that the per-number bar charts share, taking column positions from ChartLabelX
 * and ChartBarX so that labels and bars line up.
 */
#include "analyses/chart_common.h"
#include "analyses/chart_colors.h"
#include "shell/number_text.h"

#include <string_view>

namespace zentavo {

void PaintChartFrameAndAxes(Canvas& canvas) {
  canvas.SetTextBackground(chart_colors::kBackground);
  canvas.DrawFilledBox(1, 1, 637, 439, 3, chart_colors::kFrame);
  canvas.DrawLine(38, 357, 630, 357, PenStyle::kSolid, 3, chart_colors::kAxes);
  canvas.DrawLine(40, 5, 40, 356, PenStyle::kSolid, 3, chart_colors::kAxes);
}

// Highlights 0, which no label from 1 to 42 matches, so all get the one colour.
void PaintNumberLabels(Canvas& canvas, Color color) { PaintNumberLabels(canvas, color, 0, color); }

void PaintNumberLabels(Canvas& canvas, Color color, int highlighted, Color highlight_color) {
  for (int n = 1; n <= 42; ++n) {
    canvas.SetTextColor(n == highlighted ? highlight_color : color);
    // Padding keeps units on the lower row: 7 becomes " 7", a blank above the 7.
    const std::string label = RightAligned(n, 2);
    canvas.PutText(ChartLabelX(n), 363, label, 1);
    canvas.PutText(ChartLabelX(n), 376, std::string_view(label).substr(1), 1);
  }
}

void PaintChartBar(Canvas& canvas, int n, int top, Color color) {
  canvas.DrawLine(ChartBarX(n), kChartBaselineY, ChartBarX(n), top, PenStyle::kSolid, 3, color);
}

}  // namespace zentavo
