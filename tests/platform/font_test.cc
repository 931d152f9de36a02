/*
 * Checks the built-in font by reading its glyph bytes directly, in the regular and the bold face.
 * Small helpers turn a glyph into text, an ink count or a lowest inked row, and the tests compare
 * those results. Together they pin orientation, baseline, cell bounds, bold weight and the
 * fallback for characters outside the printable range.
 */
#include "platform/font.h"

#include <gtest/gtest.h>

#include <string>

namespace zentavo::font {
namespace {

// A glyph as text, top row first, '#' for ink.
std::string Picture(const uint8_t* glyph) {
  std::string s;
  for (int row = 0; row < kCellHeight; ++row) {
    // Column 0 tests bit 5 and column 5 tests bit 0, so a row byte of 0x3e prints as "#####.".
    for (int col = 0; col < kCellWidth; ++col) s += (glyph[row] & (0x20 >> col)) ? '#' : '.';
    s += '\n';
  }
  return s;
}

int InkCount(const uint8_t* glyph) {
  int n = 0;
  for (int row = 0; row < kCellHeight; ++row) n += __builtin_popcount(glyph[row]);
  return n;
}

// Lowest row with ink, or -1.
int BottomRow(const uint8_t* glyph) {
  for (int row = kCellHeight - 1; row >= 0; --row) {
    if (glyph[row]) return row;
  }
  return -1;
}

// Two asymmetric glyphs pin the orientation (bit 5 leftmost, top row
// first) and the vertical placement from the font's ascent.
TEST(Font, GlyphsStandUprightAndUnmirroredInTheirCell) {
  EXPECT_EQ(Picture(Glyph('F')),
            "......\n......\n#####.\n#.....\n#.....\n#.....\n####..\n"
            "#.....\n#.....\n#.....\n#.....\n......\n......\n");
  EXPECT_EQ(Picture(Glyph('7')),
            "......\n......\n#####.\n....#.\n...#..\n...#..\n..#...\n"
            "..#...\n.#....\n.#....\n.#....\n......\n......\n");
}

TEST(Font, LettersAndDigitsShareOneBaselineAndDescendersGoBelowIt) {
  // G, J and Q are in neither this list nor the descender list below.
  const std::string on_baseline = "0123456789ABCDEFHIKLMNOPRSTUVWXYZabcdefhiklmnorstuvwxz";
  const int baseline = BottomRow(Glyph('H'));
  for (char c : on_baseline) EXPECT_EQ(BottomRow(Glyph(c)), baseline) << c;
  // Rows count downwards, so a greater bottom row is a lower one.
  for (char c : std::string("gjpqy")) EXPECT_GT(BottomRow(Glyph(c)), baseline) << c;
  for (char c : std::string("gjpqy")) EXPECT_GT(BottomRow(GlyphBold(c)), baseline) << c;
  EXPECT_EQ(BottomRow(GlyphBold('H')), baseline);
}

TEST(Font, EveryPrintableCharacterHasInkInsideTheCell) {
  for (int c = kFirstChar; c <= kLastChar; ++c) {
    for (const uint8_t* glyph : {Glyph(c), GlyphBold(c)}) {
      // A bit at or above kCellWidth would be ink outside the cell, which InkCount would count but
      // Picture would not show.
      for (int row = 0; row < kCellHeight; ++row) ASSERT_LT(glyph[row], 1 << kCellWidth) << c;
      if (c == ' ') {
        EXPECT_EQ(InkCount(glyph), 0);
      } else {
        EXPECT_GT(InkCount(glyph), 0) << char(c);
      }
    }
  }
}

TEST(Font, BoldIsHeavierThanRegular) {
  for (char c : std::string("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) {
    EXPECT_GT(InkCount(GlyphBold(c)), InkCount(Glyph(c))) << c;
  }
}

TEST(Font, CharactersOutsidePrintableAsciiShowAsQuestionMark) {
  for (int c : {0, 9, 31, 127, 128, 200, 255}) {
    // Addresses are compared, not pixels: the fallback must be the very glyph of '?', not a copy.
    EXPECT_EQ(Glyph(static_cast<unsigned char>(c)), Glyph('?')) << c;
    EXPECT_EQ(GlyphBold(static_cast<unsigned char>(c)), GlyphBold('?')) << c;
  }
  // Guards the checks above against passing because every lookup gives one address.
  EXPECT_NE(Glyph('A'), Glyph('B'));
}

}  // namespace
}  // namespace zentavo::font
