#pragma once

#include "platform/canvas.h"
#include "shell/system_window.h"

namespace zentavo {

// WindowState 1: how often each number came in the chosen recent period.
class FrequencyAnalyzerWindow : public AnalysisWindow {
 public:
  explicit FrequencyAnalyzerWindow(App& app) : AnalysisWindow(app) {}

  void Paint(Canvas& canvas) override;
};

}  // namespace zentavo
