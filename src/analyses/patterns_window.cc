#include "analyses/patterns_window.h"

#include "analyses/patterns_figures.h"
#include "analyses/patterns_paint.h"
#include "shell/app.h"
#include "shell/command_ids.h"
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
  LeftButtonDown({0, PatternsBandTop(chosen)});
}

void PatternsWindow::OwnCommand(int id) {
  if (id != cmd::kDrawPatternStrokes) return;
  Canvas canvas = app_.desktop().ClientCanvas(window());
  DrawPatternStrokesOn(canvas);
}

void PatternsWindow::DrawPatternStrokesOn(Canvas& canvas) {
  if (PatternsClickY != -1) {
    app_.state().TestedNumber = PatternsNumberAt(PatternsClickY);
    PatternsClickY = -1;
  }
  PaintPatternStrokes(canvas, ComputePatternsFigures(app_.history()), app_.state().TestedNumber);
}

}  // namespace zentavo
