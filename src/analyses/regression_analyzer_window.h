#pragma once

#include <string>

#include "platform/canvas.h"
#include "shell/system_window.h"

namespace zentavo {

// WindowState 2: the drawings of the TestedNumber over two years and its
// regression over each of the five periods.
class RegressionAnalyzerWindow : public AnalysisWindow {
 public:
  explicit RegressionAnalyzerWindow(App& app) : AnalysisWindow(app) {}

  void Paint(Canvas& canvas) override;
  // What Ctrl+C copies under the title: the selection and the figures.
  std::string ShownText() const override;
};

}  // namespace zentavo
