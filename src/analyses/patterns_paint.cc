/*
 * Draws the stroke chart in two layers: the fixed frame with its captions, then the indicated
 * number and one short stroke per drawn number. Both layers take their column positions from
 * ColumnX, so ticks and strokes line up. The strokes may be repainted alone over an existing
 * frame, since all of them are drawn again in their present colours.
 */
#include "analyses/patterns_paint.h"

#include "analyses/chart_colors.h"
#include "analyses/chart_common.h"
#include "shell/number_text.h"

namespace zentavo {

namespace {

using namespace chart_colors::patterns;

// Row 1 lands at x 8 and row 208 at x 629, short of the frame's 636.
int ColumnX(int k) { return 3 * k + 5; }

}  // namespace

void PaintPatternsFrame(Canvas& canvas) {
  canvas.SetTextBackground(chart_colors::kBackground);
  canvas.DrawFrame(1, 1, 636, 438, 3, kFrame);
  for (int k = 1; k <= kWorkingRows; ++k) {
    canvas.DrawLine(ColumnX(k), 363, ColumnX(k), 369, PenStyle::kSolid, 1, kColumnTicks);
  }
  canvas.SetTextColor(kTimeCaptions);
  canvas.PutText(7, 373, "<-Two Years Ago");
  canvas.PutText(569, 373, "Present->");
  canvas.SetTextColor(kSpanCaption);
  canvas.PutText(260, 373, "Two Year Draws");
  canvas.SetTextColor(kNumberCaption);
  canvas.PutText(480, 5, "Indicated Number:");
}

void PaintPatternStrokes(Canvas& canvas, const PatternsFigures& f, int tested_number) {
  canvas.SetTextBackground(chart_colors::kBackground);
  canvas.SetTextColor(kTestedNumber);
  canvas.PutText(604, 5, RightAligned(tested_number, 2) + " ", 3);
  for (int k = 1; k <= kWorkingRows; ++k) {
    const int x = ColumnX(k);
    for (int v : f.columns[k - 1]) {
      // A one-pixel-wide box shows only its outline: x, 8v+18 .. 8v+23.
      const Color color = v == tested_number ? kTestedNumberStrokes : kStrokes;
      canvas.DrawFilledBox(x, 8 * v + 18, x + 1, 8 * v + 24, 1, color);
    }
  }
}

}  // namespace zentavo
