/*
 * Draws the co-occurrence bar chart from figures that arrive fully computed, so nothing here
 * counts draws or picks a scale. PaintConjunctionAnalyzer lays down the frame, axes and number
 * labels first, then puts the titles, ticks and bars on top of them.
 */
#include "analyses/conjunction_analyzer_paint.h"

#include "analyses/chart_colors.h"
#include "analyses/chart_common.h"
#include "shell/number_text.h"

namespace zentavo {

namespace {

using namespace chart_colors::conjunction_analyzer;

void PaintHeader(Canvas& canvas, const ConjunctionFigures& f) {
  canvas.SetTextColor(kHeaderValues);
  canvas.PutText(480, 5, RightAligned(f.number, 2), 2);
  canvas.PutText(558, 5, RightAligned(f.drawn, 3), 3);
  canvas.SetTextColor(kHeaderCaptions);
  canvas.PutText(420, 5, "Number:");
  canvas.PutText(510, 5, "Drawn:");
  canvas.PutText(590, 5, f.times_word);
}

// The text colour stays the header's purple.
void PaintTicks(Canvas& canvas, const ConjunctionFigures& f) {
  for (const ChartTick& tick : f.ticks) {
    const int y = kChartBaselineY - tick.height;
    canvas.PutText(8, 347 - tick.height, RightAligned(tick.value, 3), 3);
    canvas.DrawLine(36, y, 40, y, PenStyle::kSolid, 1, kTicks);
  }
  canvas.PutText(8, 348, RightAligned(f.low, 3), 3);
}

void PaintBars(Canvas& canvas, const ConjunctionFigures& f) {
  // From 42 down, so each bar covers the guide lines of the higher numbers.
  for (int n = 42; n >= 1; --n) {
    // The tested number has no bar: its bar_tops entry of 0 means none and is not a y to draw at.
    if (n == f.number) continue;
    const int top = f.bar_tops[n];
    PaintChartBar(canvas, n, top, kBars);
    // Numbers at the lowest count are stubs on the baseline and get no guide line.
    if (f.counts[n] != f.low) {
      canvas.DrawLine(44, top, ChartBarX(n), top, PenStyle::kDotted, 1, kGuideLines);
    }
  }
}

}  // namespace

void PaintConjunctionAnalyzer(Canvas& canvas, const ConjunctionFigures& f) {
  PaintChartFrameAndAxes(canvas);
  PaintNumberLabels(canvas, kNumberLabels, f.number, kTestedNumberLabel);
  canvas.SetTextColor(kPeriodTitle);
  canvas.PutText(230, 5, f.period_title);
  // Has to come right before PaintTicks, which sets no text colour of its own.
  PaintHeader(canvas, f);
  PaintTicks(canvas, f);
  PaintBars(canvas, f);
}

}  // namespace zentavo
