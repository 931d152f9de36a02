#pragma once

#include "platform/canvas.h"
#include "shell/system_window.h"

namespace zentavo {

// WindowState 2: the drawings of the TestedNumber over two years and its
// regression over each of the five periods.
class RegressionAnalyzerWindow : public AnalysisWindow {
 public:
  explicit RegressionAnalyzerWindow(App& app) : AnalysisWindow(app) {}

  void Paint(Canvas& canvas) override;
};

}  // namespace zentavo
