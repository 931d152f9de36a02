/*
 * Draws the chart of how often each number was drawn from the first draw through a selected one.
 * The figures supply every height, and the caller supplies the text of the end date. The frame
 * comes first, then titles, ticks and bars over it.
 */
#include "analyses/frequency_chart_paint.h"

#include "analyses/chart_colors.h"
#include "analyses/chart_common.h"
#include "shell/number_text.h"

namespace zentavo {

namespace {

using namespace chart_colors::frequency_chart;

void PaintTitles(Canvas& canvas, std::string_view end_text) {
  canvas.SetTextColor(kTitles);
  canvas.PutText(50, 5, "Number of Times Numbers Drawn");
  canvas.PutText(5, 395, "From:");
  canvas.PutText(22, 415, "To:");
  canvas.SetTextColor(kDates);
  // Fixed text, because the count starts at draw 0 whatever draw is selected; only the end date
  // varies.
  canvas.PutText(51, 395, "Saturday May 7, 1983");
  canvas.PutText(51, 415, end_text);
}

void PaintTicks(Canvas& canvas, const FrequencyChartFigures& f) {
  canvas.SetTextColor(kTicks);
  // Below one pixel per count several ticks fall on the same y. They share one colour, so a short
  // tick drawn over a long one leaves the long one visible.
  for (const ChartTick& tick : f.ticks) {
    const int y = kChartBaselineY - tick.height;
    // With a range of 662 the scale is 0.5 and the step 16 / 0.5 + 1 = 33, which puts labels about
    // 16 pixels apart.
    if (tick.labelled) {
      canvas.PutText(3, 347 - tick.height, RightAligned(tick.value, 4));
      canvas.DrawLine(35, y, 39, y, PenStyle::kSolid, 1, kTicks);
    } else {
      canvas.DrawLine(37, y, 39, y, PenStyle::kSolid, 1, kTicks);
    }
  }
  canvas.PutText(3, kChartBaselineY, RightAligned(f.low, 4));
}

// From 42 down, so each bar covers the guide lines of higher numbers that
// cross its column.
void PaintBars(Canvas& canvas, const FrequencyChartFigures& f) {
  for (int n = 42; n >= 1; --n) {
    const int top = f.bar_tops[n];
    PaintChartBar(canvas, n, top, kBars);
    if (f.counts[n] != f.low) {
      canvas.DrawLine(41, top, ChartBarX(n), top, PenStyle::kDotted, 1, kGuideLines);
    }
  }
}

}  // namespace

void PaintFrequencyChart(Canvas& canvas, const FrequencyChartFigures& f,
                         std::string_view end_text) {
  PaintChartFrameAndAxes(canvas);
  PaintNumberLabels(canvas, kNumberLabels);
  PaintTitles(canvas, end_text);
  PaintTicks(canvas, f);
  PaintBars(canvas, f);
}

}  // namespace zentavo
