#pragma once

#include <string>

#include "platform/canvas.h"
#include "shell/system_window.h"

namespace zentavo {

// WindowState 4: the rating of every number from 0 (hot) to 10 (cold).
class OverdueChartWindow : public AnalysisWindow {
 public:
  explicit OverdueChartWindow(App& app) : AnalysisWindow(app) {}

  void Paint(Canvas& canvas) override;
  // What Ctrl+C copies under the title: the selection and the figures.
  std::string ShownText() const override;
};

}  // namespace zentavo
