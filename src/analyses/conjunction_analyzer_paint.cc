/*
 * Paints the conjunction chart from finished figures, computing nothing but positions. The order
 * matters: the frame fills the background, so it comes first, and the text color set by one step
 * carries over into the next.
 */
#include "analyses/conjunction_analyzer_paint.h"

#include "analyses/chart_common.h"
#include "platform/color.h"
#include "shell/number_text.h"

namespace zentavo {

namespace {

void PaintHeader(Canvas& canvas, const ConjunctionFigures& f) {
  canvas.SetTextColor(colors::kYellow);
  canvas.PutText(480, 5, RightAligned(f.number, 2), 2);
  canvas.PutText(558, 5, RightAligned(f.drawn, 3), 3);
  canvas.SetTextColor(colors::kPurple);
  canvas.PutText(420, 5, "Number:");
  canvas.PutText(510, 5, "Drawn:");
  canvas.PutText(590, 5, f.times_word);
}

// The text colour stays the header's purple.
void PaintTicks(Canvas& canvas, const ConjunctionFigures& f) {
  // The text starts 8 pixels above its tick line, so a height of 31 puts the line at y = 324 and
  // the text at 316.
  for (const ChartTick& tick : f.ticks) {
    const int y = kChartBaselineY - tick.height;
    canvas.PutText(8, 347 - tick.height, RightAligned(tick.value, 3), 3);
    canvas.DrawLine(36, y, 40, y, PenStyle::kSolid, 1, colors::kPurple);
  }
  canvas.PutText(8, 348, RightAligned(f.low, 3), 3);
}

void PaintBars(Canvas& canvas, const ConjunctionFigures& f) {
  // From 42 down, so each bar covers the guide lines of the higher numbers.
  for (int n = 42; n >= 1; --n) {
    // The tested number has no bar: its top is 0, which would draw a line to the upper edge.
    if (n == f.number) continue;
    const int top = f.bar_tops[n];
    PaintChartBar(canvas, n, top, colors::kDarkBlue);
    // Bars at the lowest count are stubs and get no guide line to the y axis.
    if (f.counts[n] != f.low) {
      canvas.DrawLine(44, top, ChartBarX(n), top, PenStyle::kDotted, 1, colors::kMagenta);
    }
  }
}

}  // namespace

void PaintConjunctionAnalyzer(Canvas& canvas, const ConjunctionFigures& f) {
  PaintChartFrameAndAxes(canvas);
  PaintNumberLabels(canvas, colors::kDarkRed, f.number, colors::kYellow);
  canvas.SetTextColor(colors::kDarkRed);
  canvas.PutText(230, 5, f.period_title);
  PaintHeader(canvas, f);
  PaintTicks(canvas, f);
  PaintBars(canvas, f);
}

}  // namespace zentavo
