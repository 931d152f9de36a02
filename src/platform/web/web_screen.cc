#include "platform/web/web_screen.h"

#include "platform/web/page_js.h"

namespace zentavo {

WebScreen::WebScreen(int width, int height)
    : width_(width), height_(height), rgba_(static_cast<size_t>(width) * height * 4, 255) {
  zentavo_page_show(width, height);
}

void WebScreen::Present(const Surface& screen, Rect changed) {
  Rect r = changed.Intersect(screen.Bounds()).Intersect({0, 0, width_, height_});
  if (r.Empty()) return;
  for (int y = r.top; y < r.bottom; ++y) {
    const uint32_t* from = screen.Row(y);
    uint8_t* to = rgba_.data() + (static_cast<size_t>(y) * width_ + r.left) * 4;
    for (int x = r.left; x < r.right; ++x, to += 4) {
      Color c = Color::FromPacked(from[x]);
      to[0] = c.r;
      to[1] = c.g;
      to[2] = c.b;
      // to[3] stays opaque from the start.
    }
  }
  zentavo_page_present(rgba_.data(), width_, height_, r.left, r.top, r.Width(), r.Height());
}

}  // namespace zentavo
