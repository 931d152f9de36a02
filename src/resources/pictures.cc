/*
 * Decodes the program's two pictures from their text form and derives the icon's transparency.
 * Each picture is decoded on first use and kept, so callers share one bitmap by reference, while
 * the icon image and its alpha are computed on each call.
 */
#include "resources/pictures.h"

#include <vector>

#include "platform/geometry.h"
#include "resources/pixel_art.h"

namespace zentavo {
namespace {

// Clears the alpha of every pixel of the corner's colour that the picture's
// edges reach through pixels of that colour, side to side.
std::vector<uint8_t> AlphaWithOuterGroundClear(const Bitmap& picture) {
  const int w = picture.width();
  const int h = picture.height();
  std::vector<uint8_t> alpha(static_cast<size_t>(w) * h, 255);
  const Color ground = picture.At(0, 0);
  std::vector<Point> pending;
  // Clearing the alpha before the push also marks the pixel as visited, so each pixel enters
  // pending at most once and the loop below ends. Coordinates outside the picture are dropped
  // here, which spares the callers any bounds checks.
  auto reach = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    uint8_t& a = alpha[static_cast<size_t>(y) * w + x];
    if (a == 0 || !(picture.At(x, y) == ground)) return;
    a = 0;
    pending.push_back({x, y});
  };
  for (int x = 0; x < w; ++x) {
    reach(x, 0);
    reach(x, h - 1);
  }
  for (int y = 0; y < h; ++y) {
    reach(0, y);
    reach(w - 1, y);
  }
  while (!pending.empty()) {
    const Point p = pending.back();
    pending.pop_back();
    reach(p.x - 1, p.y);
    reach(p.x + 1, p.y);
    reach(p.x, p.y - 1);
    reach(p.x, p.y + 1);
  }
  return alpha;
}

}  // namespace

const Bitmap& Bitmap1() {
  static const Bitmap bitmap = DecodePixelArt(kBitmap1Art);
  return bitmap;
}

const Bitmap& ProgramIcon() {
  static const Bitmap icon = DecodePixelArt(kProgramIconArt);
  return icon;
}

IconImage ProgramIconImage() { return {ProgramIcon(), AlphaWithOuterGroundClear(ProgramIcon())}; }

}  // namespace zentavo
