#pragma once

#include "platform/canvas.h"
#include "shell/system_window.h"

namespace zentavo {

// WindowState 12: the trend of the tested number from the draw chosen in
// the select-date window under it, over at most 600 draws.
class TrendGraphWindow : public AnalysisWindow {
 public:
  explicit TrendGraphWindow(App& app) : AnalysisWindow(app) {}

  void Paint(Canvas& canvas) override;
};

}  // namespace zentavo
