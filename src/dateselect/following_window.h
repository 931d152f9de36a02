#pragma once

#include "shell/system_window.h"

namespace zentavo {

// A window opened from a select-date window by its button 1020: the
// frequency chart, the trend graph and the data entry window.
class FollowingWindow : public AnalysisWindow {
 public:
  using AnalysisWindow::AnalysisWindow;

  // Button 1017 returns to the select-date window.
  void OwnCommand(int id) override;

 protected:
  // The select-date window's menu items come back, WindowState returns to
  // its variant (11 to 5, 12 to 8, 13 to 7) and this window closes. In any
  // other WindowState it only closes.
  void ReturnToSelectDate();
};

}  // namespace zentavo
