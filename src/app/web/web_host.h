#pragma once

#include "platform/host_actions.h"
#include "shell/app.h"

namespace zentavo {

// Ctrl+C and Ctrl+S in the browser: the open window's figures to the
// clipboard, the screen downloaded as a PNG named after the window and the
// time.
class WebHost : public HostActions {
 public:
  explicit WebHost(App& app) : app_(app) {}

  std::string ClipboardText() override;
  // The picture is made of screen, which the page's canvas shows exactly:
  // an indexed-colour PNG as the native programs write, or the canvas's
  // own PNG when the screen holds more than 256 colours.
  void SaveScreen(const Surface& screen) override;

 private:
  App& app_;
};

}  // namespace zentavo
