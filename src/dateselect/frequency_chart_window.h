#pragma once

#include <utility>

#include "dateselect/frequency_chart_figures.h"
#include "platform/canvas.h"
#include "shell/cached_figures.h"
#include "shell/system_window.h"

namespace zentavo {

// WindowState 11: how often each number was drawn from the first draw
// through the draw chosen in the select-date window under it.
class FrequencyChartWindow : public AnalysisWindow {
 public:
  explicit FrequencyChartWindow(App& app) : AnalysisWindow(app) {}

  void Paint(Canvas& canvas) override;

 private:
  // By history revision and selected draw.
  CachedFigures<std::pair<int, int>, FrequencyChartFigures> figures_;
};

}  // namespace zentavo
