/*
 * Finds a character's rows in the regular or bold table through one shared index, so both faces
 * substitute alike; 'A' (65) is entry 33.
 */
#include "platform/font.h"

namespace zentavo::font {

// Generated into the build tree by tools/gen_font.
extern const uint8_t kGlyphs[kLastChar - kFirstChar + 1][kCellHeight];
extern const uint8_t kGlyphsBold[kLastChar - kFirstChar + 1][kCellHeight];

namespace {

int TableIndex(unsigned char c) {
  if (c < kFirstChar || c > kLastChar) c = '?';
  return c - kFirstChar;
}

}  // namespace

const uint8_t* Glyph(unsigned char c) { return kGlyphs[TableIndex(c)]; }

const uint8_t* GlyphBold(unsigned char c) { return kGlyphsBold[TableIndex(c)]; }

}  // namespace zentavo::font
