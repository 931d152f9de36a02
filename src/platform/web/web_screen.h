#pragma once

#include "platform/geometry.h"
#include "platform/surface.h"

namespace zentavo {

// The page's canvas as a screen: one canvas pixel per screen pixel, drawn
// larger by the page at a whole scale with crisp pixels.
class WebScreen {
 public:
  WebScreen(int width, int height);

  // Puts the changed part of screen on the canvas.
  void Present(const Surface& screen, Rect changed);

 private:
  int width_;
  int height_;
};

}  // namespace zentavo
