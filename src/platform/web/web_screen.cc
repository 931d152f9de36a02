#include "platform/web/web_screen.h"

#include "platform/web/page_js.h"

namespace zentavo {

// The canvas takes the screen's memory as it is: WebAssembly is little-endian,
// so a Color::Packed of 0xFFBBGGRR lies in memory as R G B A.
static_assert(Color{1, 2, 3}.Packed() == 0xFF030201u, "a pixel is not the canvas's R G B A");

WebScreen::WebScreen(int width, int height) : width_(width), height_(height) {
  zentavo_page_show(width, height);
}

void WebScreen::Present(const Surface& screen, Rect changed) {
  Rect r = changed.Intersect(screen.Bounds()).Intersect({0, 0, width_, height_});
  if (r.Empty()) return;
  zentavo_page_present(reinterpret_cast<const unsigned char*>(screen.pixels().data()),
                       screen.width(), screen.height(), r.left, r.top, r.Width(), r.Height());
}

}  // namespace zentavo
