#pragma once

#include "platform/window.h"

namespace zentavo {

class App;

// A window of the system. Its commands go through the shared command table;
// the window itself supplies its paint and the commands that one kind of
// window alone carries out.
class SystemWindow : public WindowClient {
 public:
  explicit SystemWindow(App& app) : app_(app) {}

  void Command(int id) override;
  Window* window() const { return window_; }
  void Attach(Window* window) { window_ = window; }

  // A command that one kind of window alone carries out (a redraw of its
  // own, its navigation, its save), handed on by the command table once the
  // window answers it. A window ignores every id that is not one of its own:
  // an internal command reaches whichever window has the focus.
  virtual void OwnCommand(int id) { (void)id; }

 protected:
  App& app_;
  Window* window_ = nullptr;
};

// The common frame of every analysis window.
class AnalysisWindow : public SystemWindow {
 public:
  using SystemWindow::SystemWindow;
};

}  // namespace zentavo
