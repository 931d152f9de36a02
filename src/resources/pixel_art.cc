#include "resources/pixel_art.h"

#include <array>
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
  // The palette by character, so that a pixel costs one look-up rather than
  // a search: the start-up picture alone is 27000 pixels.
  std::array<Color, 256> colors{};
  std::array<bool, 256> known{};
  for (int key = 0; key < 256; ++key) {
    known[key] = PaletteColor(static_cast<char>(key), &colors[key]);
  }
  Bitmap bitmap(art.width, art.height);
  for (int y = 0; y < art.height; ++y) {
    const char* row = art.rows[y];
    assert(std::strlen(row) == static_cast<size_t>(art.width) && "pixel art row of wrong width");
    for (int x = 0; x < art.width; ++x) {
      const auto key = static_cast<unsigned char>(row[x]);
      assert(known[key] && "pixel art character outside the palette");
      if (known[key]) bitmap.Set(x, y, colors[key]);
    }
  }
  return bitmap;
}

}  // namespace zentavo
