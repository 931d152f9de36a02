#pragma once

#include "platform/host_actions.h"
#include "shell/app.h"

namespace zentavo {

// Ctrl+C and Ctrl+S of the real window: the open window's figures as text,
// and the screen as a PNG in the user's pictures folder, with a message
// that says where it went or why it did not.
class RealWindowHost : public HostActions {
 public:
  explicit RealWindowHost(App& app) : app_(app) {}

  std::string ClipboardText() override;
  void SaveScreen(const Surface& screen) override;

 private:
  void Tell(const std::string& caption, const std::string& text);

  App& app_;
};

}  // namespace zentavo
