#pragma once

#include <string>

#include "platform/surface.h"

// What the host's own keys ask of the program, beyond the old desktop's:
// Ctrl+C copies the open window's figures as text, Ctrl+S keeps the screen
// as a picture. Backends call these; the program says what they mean.
namespace zentavo {

class HostActions {
 public:
  virtual ~HostActions() = default;
  // The text the clipboard gets.
  virtual std::string ClipboardText() = 0;
  // screen is the desktop's screen with every event so far painted.
  virtual void SaveScreen(const Surface& screen) = 0;
};

}  // namespace zentavo
