/*
 * Sorts a pick and draws it as large numbers of up to two digits, each in its own box. The painter
 * takes the numbers in the order given and does not sort, so SortRandomPick has to run first for
 * an ascending display.
 */
#include "analyses/random_generator_paint.h"

#include <algorithm>

#include "analyses/chart_colors.h"
#include "analyses/digit_font.h"

namespace zentavo {

namespace {

using namespace chart_colors::random_generator;

// A lit cell is ten vertical lines of 20 pixels; cells are 19 pixels
// apart down, so vertical neighbours overlap by one pixel.
void PaintDigit(Canvas& canvas, int digit, int left, int yoff, Color color) {
  for (int k = 0; k < DigitFont::kRows; ++k) {
    for (int l = 0; l < DigitFont::kColumns; ++l) {
      if (!DigitFont::Lit(digit, k, l)) continue;
      for (int x = left + 10 * l; x < left + 10 * l + 10; ++x) {
        canvas.DrawLine(x, 19 * k + 28 + yoff, x, 19 * k + 48 + yoff, PenStyle::kSolid, 1, color);
      }
    }
  }
}

}  // namespace

void SortRandomPick(std::array<uint8_t, 6>& pick) { std::sort(pick.begin(), pick.end()); }

void PaintRandomGenerator(Canvas& canvas, const std::array<uint8_t, 6>& pick) {
  canvas.DrawFrame(1, 1, 636, 438, 3, kFrame);
  for (int i = 0; i < 6; ++i) {
    // Boxes 0, 2 and 4 sit in the upper row; 1, 3 and 5 sit 198 pixels lower.
    const int yoff = i % 2 == 0 ? 0 : 198;
    const int x = 100 * i;
    canvas.DrawFilledBox(x + 8, yoff + 10, x + 130, yoff + 180, 5, kBoxes[i]);
    const int n = pick[i];
    const int tens = n / 10;
    // A number below 10 leaves the tens place empty: 7 shows only its 7, in the right-hand place.
    if (tens > 0) PaintDigit(canvas, tens, x + 34, yoff, kDigits[i]);
    PaintDigit(canvas, n % 10, x + 77, yoff, kDigits[i]);
  }
}

}  // namespace zentavo
