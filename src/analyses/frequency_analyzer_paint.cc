/*
 * Draws the bar chart of how often each number came in a recent period, taking tick heights and
 * bar tops as already computed pixels. The frame and axes go down first, and the ticks and bars
 * are drawn over them.
 */
#include "analyses/frequency_analyzer_paint.h"

#include "analyses/chart_colors.h"
#include "analyses/chart_common.h"
#include "shell/number_text.h"

namespace zentavo {

namespace {

using namespace chart_colors::frequency_analyzer;

void PaintTicks(Canvas& canvas, const FrequencyFigures& f) {
  canvas.SetTextColor(kTickLabels);
  for (const ChartTick& tick : f.ticks) {
    const int y = kChartBaselineY - tick.height;
    // At 6 pixels per count the step is 16 / 6 + 1 = 3, so labels stand 18 pixels apart and the
    // ticks between them are shorter.
    if (tick.labelled) {
      canvas.PutText(8, 347 - tick.height, RightAligned(tick.value, 3), 3);
      canvas.DrawLine(35, y, 39, y, PenStyle::kSolid, 1, kTicks);
    } else {
      canvas.DrawLine(37, y, 39, y, PenStyle::kSolid, 1, kTicks);
    }
  }
  // The ticks start at minimum + 1, so the baseline's own value is written separately.
  canvas.PutText(8, 350, RightAligned(f.minimum, 3), 3);
}

void PaintBars(Canvas& canvas, const FrequencyFigures& f) {
  // From 42 down, so each bar covers the guide lines of the higher numbers.
  for (int n = 42; n >= 1; --n) {
    const int top = f.bar_tops[n];
    PaintChartBar(canvas, n, top, kBars);
    if (f.counts[n] != f.minimum) {
      canvas.DrawLine(41, top, ChartBarX(n), top, PenStyle::kDotted, 1, kGuideLines);
    }
  }
}

}  // namespace

void PaintFrequencyAnalyzer(Canvas& canvas, const FrequencyFigures& f) {
  PaintChartFrameAndAxes(canvas);
  PaintNumberLabels(canvas, kNumberLabels);
  canvas.SetTextColor(kPeriodLabel);
  canvas.PutText(450, 5, f.period_label);
  PaintTicks(canvas, f);
  PaintBars(canvas, f);
}

}  // namespace zentavo
