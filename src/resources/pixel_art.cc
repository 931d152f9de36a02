#include "resources/pixel_art.h"

#include <cassert>
#include <cstring>

namespace zentavo {

bool PaletteColor(char key, Color* color) {
  for (const PaletteEntry& entry : kPixelArtPalette) {
    if (entry.key == key) {
      *color = entry.color;
      return true;
    }
  }
  return false;
}

Bitmap DecodePixelArt(const PixelArt& art) {
  Bitmap bitmap(art.width, art.height);
  for (int y = 0; y < art.height; ++y) {
    const char* row = art.rows[y];
    assert(std::strlen(row) == static_cast<size_t>(art.width) && "pixel art row of wrong width");
    for (int x = 0; x < art.width; ++x) {
      Color color;
      const bool known = PaletteColor(row[x], &color);
      assert(known && "pixel art character outside the palette");
      if (known) bitmap.Set(x, y, color);
    }
  }
  return bitmap;
}

}  // namespace zentavo
