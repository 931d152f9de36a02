#pragma once

#include <string>

#include "shell/system_window.h"

namespace zentavo {

// The window the program opens with: the picture, the menu "menum" and the
// eleven buttons.
class MainWindow : public SystemWindow {
 public:
  using SystemWindow::SystemWindow;
  void Paint(Canvas& canvas) override;
  // What Ctrl+C copies under the title: the draws held and the newest.
  std::string ShownText() const override;
  // Its buttons that open the first-level windows.
  void OwnCommand(int id) override;
};

// Creates and shows the MainWindow and runs its construction steps.
Window* CreateMainWindow(App& app);

}  // namespace zentavo
