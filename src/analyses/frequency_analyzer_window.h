#pragma once

#include <string>

#include "platform/canvas.h"
#include "shell/system_window.h"

namespace zentavo {

// WindowState 1: how often each number came in the chosen recent period.
class FrequencyAnalyzerWindow : public AnalysisWindow {
 public:
  explicit FrequencyAnalyzerWindow(App& app) : AnalysisWindow(app) {}

  void Paint(Canvas& canvas) override;
  // What Ctrl+C copies under the title: the selection and the figures.
  std::string ShownText() const override;
};

}  // namespace zentavo
