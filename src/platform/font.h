#pragma once

#include <cstdint>

// The 6 x 13 fixed bitmap font. The glyph table is generated at build time
// from the X11 misc-fixed 6x13 fonts (regular and bold).
namespace zentavo::font {

inline constexpr int kCellWidth = 6;
inline constexpr int kCellHeight = 13;
inline constexpr int kFirstChar = 32;
inline constexpr int kLastChar = 126;

// Row bits of the glyph of c, top row first; bit 5 is the leftmost pixel.
// Characters outside the printable ASCII range show as '?'.
const uint8_t* Glyph(unsigned char c);
// The same from the bold 6x13B face, for the platform's dialogs.
const uint8_t* GlyphBold(unsigned char c);

}  // namespace zentavo::font
