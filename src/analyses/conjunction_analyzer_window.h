#pragma once

#include <string>

#include "platform/canvas.h"
#include "platform/geometry.h"
#include "shell/system_window.h"

namespace zentavo {

// WindowState 3: how often every other number came together with the
// TestedNumber in the chosen period. A click in the chart picks the number.
class ConjunctionAnalyzerWindow : public AnalysisWindow {
 public:
  explicit ConjunctionAnalyzerWindow(App& app);

  // Applies the stored click to the TestedNumber, then draws.
  void Paint(Canvas& canvas) override;
  // What Ctrl+C copies under the title: the selection and the figures.
  std::string ShownText() const override;
  // Stores a click inside the chart and refreshes it; any other click
  // forgets the stored one and redraws nothing.
  void LeftButtonDown(Point client) override;
  // Up, Right or + tests the next number, Down, Left or - the previous
  // one, wrapping as Number UP and DOWN do: a press on that number's label.
  void KeyDown(Key key) override;

  int conjunction_click_x() const { return ConjunctionClickX; }

 private:
  // The x of the last accepted click in the chart, 1000 for none. Kept for
  // the window's life, so every later paint applies the same click again.
  int ConjunctionClickX;
};

}  // namespace zentavo
