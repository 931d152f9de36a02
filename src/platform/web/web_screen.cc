#include "platform/web/web_screen.h"

#include <cstring>

#include "platform/web/page_js.h"

namespace zentavo {

WebScreen::WebScreen(int width, int height)
    : width_(width), height_(height), rgba_(static_cast<size_t>(width) * height * 4, 255) {
  zentavo_page_show(width, height);
}

void WebScreen::Present(const Surface& screen, Rect changed) {
  Rect r = changed.Intersect(screen.Bounds()).Intersect({0, 0, width_, height_});
  if (r.Empty()) return;
  // One 32-bit store a pixel, R G B A in memory order: the first frame is
  // converted by code the browser has not optimized yet.
  for (int y = r.top; y < r.bottom; ++y) {
    const uint32_t* from = screen.Row(y);
    uint8_t* to = rgba_.data() + (static_cast<size_t>(y) * width_ + r.left) * 4;
    for (int x = r.left; x < r.right; ++x, to += 4) {
      const uint32_t p = from[x];
      const uint32_t rgba = 0xFF000000u | (p & 0xFFu) << 16 | (p & 0xFF00u) | (p >> 16 & 0xFFu);
      std::memcpy(to, &rgba, sizeof rgba);
    }
  }
  zentavo_page_present(rgba_.data(), width_, height_, r.left, r.top, r.Width(), r.Height());
}

}  // namespace zentavo
