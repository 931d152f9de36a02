#pragma once

#include <string>

#include "dateselect/following_window.h"
#include "platform/canvas.h"

namespace zentavo {

// WindowState 12: the trend of the tested number from the draw chosen in
// the select-date window under it, over at most 600 draws.
class TrendGraphWindow : public FollowingWindow {
 public:
  explicit TrendGraphWindow(App& app) : FollowingWindow(app) {}

  void Paint(Canvas& canvas) override;
  // What Ctrl+C copies under the title: the selection and the figures.
  std::string ShownText() const override;
};

}  // namespace zentavo
