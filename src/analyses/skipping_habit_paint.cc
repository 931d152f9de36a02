#include "analyses/skipping_habit_paint.h"

#include <string>

#include "analyses/chart_colors.h"
#include "analyses/chart_common.h"
#include "shell/number_text.h"

namespace zentavo {

namespace {

using namespace chart_colors::skipping_habit;

constexpr int kPeriodLabelFieldChars = 33;  // "     Past Year - 104 draws       "

int CellX(int column) { return 40 * column + 147; }
int CellY(int row) { return 30 * row + 70; }

void PaintCells(Canvas& canvas, const SkippingFigures& f) {
  canvas.SetTextColor(kCounts);
  for (int row = 0; row < 10; ++row) {
    for (int column = 0; column < 10; ++column) {
      const int x = CellX(column);
      const int y = CellY(row);
      // The whole three-character text cell, so no digit of an earlier
      // count survives when the count drops to zero.
      canvas.DrawFilledBox(x, y, x + 18, y + 13, 1, chart_colors::kBackground);
      const int count = f.SkipHistogram[10 * row + column];
      if (count > 0) canvas.PutText(x, y, RightAligned(count, 3));
    }
  }
}

void PaintHeaderFields(Canvas& canvas, const SkippingFigures& f) {
  canvas.SetTextColor(kPeriodLabel);
  canvas.PutText(200, 7, "          ");
  // The all-draws label has no trailing spaces and, in a fixed-width font,
  // is shorter than the others: blank the widest label's field first so no
  // letter of an earlier label stays behind it.
  canvas.PutText(240, 7, std::string(kPeriodLabelFieldChars, ' '));
  canvas.PutText(240, 7, f.period_label);
  if (!f.draw_count_text.empty()) {
    canvas.SetTextColor(kDrawCount);
    canvas.PutText(200, 7, f.draw_count_text);
  }
}

}  // namespace

void PaintSkippingGrid(Canvas& canvas) {
  canvas.SetTextBackground(chart_colors::kBackground);
  canvas.DrawFrame(1, 1, 636, 438, 3, chart_colors::kFrame);
  canvas.SetTextColor(kHeadings);
  for (int i = 0; i <= 9; ++i) {
    canvas.PutText(40 * i + 156, 40, std::to_string(i));
    if (i == 0) continue;
    canvas.PutText(111, 30 * i + 70, std::to_string(10 * i));
    canvas.DrawLine(102, 30 * i + 63, 536, 30 * i + 63, PenStyle::kSolid, 2, kInnerLines);
    canvas.DrawLine(40 * i + 139, 36, 40 * i + 139, 360, PenStyle::kSolid, 2, kInnerLines);
  }
  for (int y : {32, 62, 363}) canvas.DrawLine(98, y, 539, y, PenStyle::kSolid, 5, kTableEdges);
  for (int x : {98, 138, 539}) canvas.DrawLine(x, 35, x, 363, PenStyle::kSolid, 5, kTableEdges);
  canvas.SetTextColor(kTestedNumberCaption);
  canvas.PutText(500, 7, "Tested Number:");
}

void PaintSkippingTable(Canvas& canvas, const SkippingFigures& f) {
  canvas.SetTextBackground(chart_colors::kBackground);
  canvas.SetTextColor(kTestedNumber);
  canvas.PutText(610, 7, RightAligned(f.number, 2) + "  ");
  PaintCells(canvas, f);
  PaintHeaderFields(canvas, f);
}

}  // namespace zentavo
