#pragma once

#include <string>

#include "platform/canvas.h"
#include "platform/geometry.h"
#include "shell/system_window.h"

namespace zentavo {

// WindowState 6: the last 208 draws as strokes, one row per number. A press
// on a row makes its number the TestedNumber.
class PatternsWindow : public AnalysisWindow {
 public:
  explicit PatternsWindow(App& app) : AnalysisWindow(app) {}

  void Paint(Canvas& canvas) override;
  // What Ctrl+C copies under the title: the selection and the figures.
  std::string ShownText() const override;
  void LeftButtonDown(Point client) override;
  // Down or + indicates the number of the row below, Up or - the row
  // above, wrapping between 42 and 1: a press on that row.
  void KeyDown(Key key) override;
  // Internal command 11116: applies a pending press, then redraws the
  // strokes on the client area.
  void OwnCommand(int id) override;

  // The y of an accepted press still to be applied; -1 when there is none.
  int PatternsClickY = -1;

 private:
  void DrawPatternStrokesOn(Canvas& canvas);
};

}  // namespace zentavo
