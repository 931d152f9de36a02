#pragma once

#include <string>
#include <tuple>

#include "analyses/skipping_habit_figures.h"
#include "platform/canvas.h"
#include "shell/cached_figures.h"
#include "shell/system_window.h"

namespace zentavo {

// WindowState 9: the histogram of the gaps between drawings of the
// TestedNumber over the TimePeriod, in a 10 x 10 table.
class SkippingHabitTableWindow : public AnalysisWindow {
 public:
  explicit SkippingHabitTableWindow(App& app) : AnalysisWindow(app) {}

  void Paint(Canvas& canvas) override;
  // What Ctrl+C copies under the title: the selection and the figures.
  std::string ShownText() const override;
  // Internal command 11117: rewrites the table on the client area, over
  // the grid as painted.
  void OwnCommand(int id) override;

 private:
  void DrawSkippingTableOn(Canvas& canvas);

  // By history revision, tested number and period.
  CachedFigures<std::tuple<int, int, int>, SkippingFigures> figures_;
};

}  // namespace zentavo
