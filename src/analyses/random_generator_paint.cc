/*
 * Sorts a pick and paints it as six boxes of dot-matrix digits. Colours go by position and
 * painting does not sort, so SortRandomPick has to run first. Each digit is built from the lit
 * cells of DigitFont.
 */
#include "analyses/random_generator_paint.h"

#include <algorithm>

#include "analyses/digit_font.h"
#include "platform/color.h"

namespace zentavo {

namespace {

struct PositionLook {
  Color box;
  Color digits;
};

// By position in the sorted pick.
constexpr std::array<PositionLook, 6> kLooks{{
    {colors::kYellow, colors::kBlue},
    {colors::kBrightGreen, colors::kOrange},
    {colors::kCyan, colors::kMagenta},
    {colors::kMagenta, colors::kYellow},
    {colors::kRed, colors::kBrightGreen},
    {colors::kBlue, colors::kRed},
}};

// A lit cell is ten vertical lines of 20 pixels; cells are 19 pixels
// apart down, so vertical neighbours overlap by one pixel.
void PaintDigit(Canvas& canvas, int digit, int left, int yoff, Color color) {
  for (int k = 0; k < DigitFont::kRows; ++k) {
    for (int l = 0; l < DigitFont::kColumns; ++l) {
      if (!DigitFont::Lit(digit, k, l)) continue;
      // Columns are ten pixels apart and ten wide, so lit neighbours in a row join without a gap.
      for (int x = left + 10 * l; x < left + 10 * l + 10; ++x) {
        canvas.DrawLine(x, 19 * k + 28 + yoff, x, 19 * k + 48 + yoff, PenStyle::kSolid, 1, color);
      }
    }
  }
}

}  // namespace

void SortRandomPick(std::array<uint8_t, 6>& pick) { std::sort(pick.begin(), pick.end()); }

void PaintRandomGenerator(Canvas& canvas, const std::array<uint8_t, 6>& pick) {
  canvas.DrawFrame(1, 1, 636, 438, 3, colors::kMagenta);
  for (int i = 0; i < 6; ++i) {
    // Boxes are 122 pixels wide but only 100 apart, so neighbours would overlap in one row; the
    // 198 pixel shift clears their height of 170.
    const int yoff = i % 2 == 0 ? 0 : 198;
    const int x = 100 * i;
    canvas.DrawFilledBox(x + 8, yoff + 10, x + 130, yoff + 180, 5, kLooks[i].box);
    const int n = pick[i];
    const int tens = n / 10;
    // Numbers below 10 leave the tens place blank: 7 is painted as a single digit at x + 77.
    if (tens > 0) PaintDigit(canvas, tens, x + 34, yoff, kLooks[i].digits);
    PaintDigit(canvas, n % 10, x + 77, yoff, kLooks[i].digits);
  }
}

}  // namespace zentavo
