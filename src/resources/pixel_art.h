#pragma once

#include <array>

#include "platform/bitmap.h"
#include "platform/color.h"

// Pictures kept as text: one character per pixel, each character naming one
// colour of the old 16-colour display.
namespace zentavo {

struct PaletteEntry {
  char key;
  Color color;
};

inline constexpr std::array<PaletteEntry, 16> kPixelArtPalette = {{
    {'.', {192, 192, 192}},  // light grey, the ground of every window
    {'k', {0, 0, 0}},        // black
    {'W', {255, 255, 255}},  // white
    {'#', {128, 128, 128}},  // dark grey
    {'r', {128, 0, 0}},      // dark red
    {'R', {255, 0, 0}},      // red
    {'g', {0, 128, 0}},      // dark green
    {'G', {0, 255, 0}},      // green
    {'o', {128, 128, 0}},    // olive
    {'Y', {255, 255, 0}},    // yellow
    {'b', {0, 0, 128}},      // navy
    {'B', {0, 0, 255}},      // blue
    {'p', {128, 0, 128}},    // purple
    {'M', {255, 0, 255}},    // magenta
    {'t', {0, 128, 128}},    // teal
    {'C', {0, 255, 255}},    // cyan
}};

// Rows of palette keys, all of width characters.
struct PixelArt {
  int width;
  int height;
  const char* const* rows;
};

// The colour of key; false when key is no palette key.
bool PaletteColor(char key, Color* color);
// The picture that art spells out; every character must be a palette key.
Bitmap DecodePixelArt(const PixelArt& art);

extern const PixelArt kBitmap1Art;
extern const PixelArt kProgramIconArt;

}  // namespace zentavo
