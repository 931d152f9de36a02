#pragma once

#include <string>
#include <utility>

#include "analyses/frequency_chart_figures.h"
#include "dateselect/following_window.h"
#include "platform/canvas.h"
#include "shell/cached_figures.h"

namespace zentavo {

// WindowState 11: how often each number was drawn from the first draw
// through the draw chosen in the select-date window under it.
class FrequencyChartWindow : public FollowingWindow {
 public:
  explicit FrequencyChartWindow(App& app) : FollowingWindow(app) {}

  void Paint(Canvas& canvas) override;
  // What Ctrl+C copies under the title: the selection and the figures.
  std::string ShownText() const override;

 private:
  // By history revision and selected draw.
  CachedFigures<std::pair<int, int>, FrequencyChartFigures> figures_;
};

}  // namespace zentavo
