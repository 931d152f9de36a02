/*
 * Turns presses and keys into a choice of the TestedNumber and shows the strokes for it. A press
 * only stores its y in PatternsClickY and sends an internal command; the number changes in
 * DrawPatternStrokesOn, which both the command and a full paint go through. Keys take the same
 * path by posing as a press on the chosen number's band.
 */
#include "analyses/patterns_window.h"

#include "analyses/patterns_figures.h"
#include "analyses/patterns_paint.h"
#include "history/draw_dates.h"
#include "history/periods.h"
#include "shell/app.h"
#include "shell/command_ids.h"
#include "shell/figures_text.h"
#include "shell/tested_number_step.h"

namespace zentavo {

void PatternsWindow::Paint(Canvas& canvas) {
  PaintPatternsFrame(canvas);
  DrawPatternStrokesOn(canvas);
}

void PatternsWindow::LeftButtonDown(Point client) {
  if (!PatternsPressAccepted(client.y)) return;
  PatternsClickY = client.y;
  app_.SendInternalCommand(cmd::kDrawPatternStrokes);
}

void PatternsWindow::KeyDown(Key key) {
  const int n = app_.state().TestedNumber;
  int chosen = 0;
  switch (key) {
    case Key::kDown:
    case Key::kPlus: chosen = NextTestedNumber(n); break;
    case Key::kUp:
    case Key::kMinus: chosen = PreviousTestedNumber(n); break;
    default: return;
  }
  app_.desktop().FocusClientArea(window());
  // For number 5 the band top is 56, and (56 - 24) / 8 + 1 gives 5 again. The x of 0 plays no
  // part.
  LeftButtonDown({0, PatternsBandTop(chosen)});
}

void PatternsWindow::OwnCommand(int id) {
  if (id != cmd::kDrawPatternStrokes) return;
  Canvas canvas = app_.desktop().ClientCanvas(window());
  DrawPatternStrokesOn(canvas);
}

void PatternsWindow::DrawPatternStrokesOn(Canvas& canvas) {
  // Whichever drawing comes first applies the press. Resetting to -1 keeps later repaints from
  // restoring that number over one chosen since.
  if (PatternsClickY != -1) {
    app_.state().TestedNumber = PatternsNumberAt(PatternsClickY);
    PatternsClickY = -1;
  }
  PaintPatternStrokes(canvas, ComputePatternsFigures(app_.history()), app_.state().TestedNumber);
}

std::string PatternsWindow::ShownText() const {
  const DrawHistory& h = app_.history();
  const AppState& s = app_.state();
  const PatternsFigures f = ComputePatternsFigures(h);
  std::string text = Printf("Tested number: %d (* marks its draws)\n\n", s.TestedNumber);
  text += " Draw  Date                               Numbers\n";
  // Archive indices count from 0: with 1000 draws the rows run from index 792 to 999.
  const int first_index = h.DrawCount() - kWorkingRows;
  for (int row = 1; row <= kWorkingRows; ++row) {
    DrawRecord record;
    for (int i = 0; i < 6; ++i) record.numbers[i] = static_cast<uint8_t>(f.columns[row - 1][i]);
    text += Printf("%5d  %-33s  %-17s%s\n", first_index + row - 1,
                   DrawDateWords(first_index + row - 1).c_str(), NumbersText(record).c_str(),
                   record.Contains(s.TestedNumber) ? "  *" : "");
  }
  return text;
}

}  // namespace zentavo
