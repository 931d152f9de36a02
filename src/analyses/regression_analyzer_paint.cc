/*
 * Paints the whole chart from figures that already hold the texts and line ends; little is worked
 * out here but positions. The order matters where things overlap: the filled box comes first, then
 * titles, hit strokes and last the regression lines, which therefore lie over the strokes. Period
 * codes 1 to 5 choose both the colour and the text row.
 */
#include "analyses/regression_analyzer_paint.h"

#include "analyses/chart_colors.h"
#include "analyses/chart_common.h"
#include "shell/number_text.h"

namespace zentavo {

namespace {

using namespace chart_colors::regression_analyzer;

struct PeriodStyle {
  const char* name;
  Color color;
};

// By period code 1..5.
constexpr std::array<PeriodStyle, 5> kPeriodStyles{{
    {"Past 2 Years", kPeriods[0]},
    {"Past Year", kPeriods[1]},
    {"Past 6 Months", kPeriods[2]},
    {"Past 3 Months", kPeriods[3]},
    {"Past 6 Weeks", kPeriods[4]},
}};

// Row 1 is at x 9 and row 208 at 630. line_left_x uses the same formula, so a regression line
// starts at its period's first row.
int RowX(int row) { return 3 * row + 6; }

void PaintTitlesAndTimeAxis(Canvas& canvas) {
  canvas.SetTextColor(kTitle);
  canvas.PutText(230, 375, "Frequency and Regression Chart");
  canvas.SetTextColor(kCaptions);
  canvas.PutText(10, 3, "Tested Time-Period");
  canvas.PutText(7, 375, "<-Two Years Ago");
  canvas.PutText(569, 375, "Present->");
  canvas.PutText(500, 3, "Tested Number:");
  for (int row = 1; row <= kWorkingRows; ++row) {
    canvas.DrawLine(RowX(row), 368, RowX(row), 371, PenStyle::kSolid, 2, kTimeTicks);
  }
}

void PaintPeriod(Canvas& canvas, const RegressionPeriodFigures& p) {
  const PeriodStyle& style = kPeriodStyles[p.period - 1];
  // Text rows run from y 18 for period 1 to 78 for period 5, above the hit strokes, whose tops are
  // at 95.
  const int y = 15 * p.period + 3;
  canvas.SetTextColor(style.color);
  canvas.PutText(10, y, style.name);
  canvas.PutText(280, y, "Cor=");
  canvas.PutText(310, y, p.correlation, 8);
  canvas.PutText(370, y, p.percentage, 9);
  canvas.PutText(130, y, "Reg.Factor=");
  canvas.PutText(205, y, p.factor, 7);
  canvas.PutText(470, y, "Freq=");
  canvas.PutText(510, y, p.frequency, 6);
  // The expected frequency 6/42 is the same for every period and number.
  canvas.PutText(570, y, "{14.29%}");
  canvas.DrawLine(p.line_left_x, p.line_left_y, 629, p.base, PenStyle::kSolid, 3, style.color);
}

}  // namespace

void PaintRegressionAnalyzer(Canvas& canvas, const RegressionFigures& f) {
  canvas.SetTextBackground(chart_colors::kBackground);
  canvas.DrawFilledBox(1, 1, 637, 439, 3, chart_colors::kFrame);
  PaintTitlesAndTimeAxis(canvas);
  canvas.SetTextColor(kTestedNumber);
  canvas.PutText(610, 3, RightAligned(f.number, 2), 2);
  for (int row = 1; row <= kWorkingRows; ++row) {
    if (f.hits[row - 1]) {
      // A stroke is 270 pixels tall, the same kHitHeight by which the fitted values are scaled.
      canvas.DrawLine(RowX(row), 365, RowX(row), 95, PenStyle::kSolid, 2, kHitStrokes);
    }
  }
  for (const RegressionPeriodFigures& p : f.periods) PaintPeriod(canvas, p);
}

}  // namespace zentavo
