/*
 * Tests the random pick of six numbers, from the digit shapes up to the open window. The digits
 * are given once more as text pictures, and both the font table and the painted pixels are
 * compared with them. The six places stand 100 pixels apart, in turn in an upper and a lower row,
 * each with its own box and digit colour. The window tests run on a clock that moves at each
 * reading, and check that the pick kept in the application state is the one on the surface.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "analyses/chart_colors.h"
#include "analyses/digit_font.h"
#include "analyses/random_generator_paint.h"
#include "platform/canvas.h"
#include "platform/desktop.h"
#include "platform/services.h"
#include "platform/surface.h"
#include "shell/app.h"
#include "shell/command_ids.h"
#include "system/start_system.h"

namespace zentavo {
namespace {

using namespace chart_colors::random_generator;

// The digits as they are meant to look, one string per row.
const std::array<std::array<const char*, 7>, 10> kPictures{{
    {"XXX", "X.X", "X.X", "X.X", "X.X", "X.X", "XXX"},
    {".X.", ".X.", ".X.", ".X.", ".X.", ".X.", ".X."},
    {"XXX", "X.X", "..X", ".X.", "X..", "X..", "XXX"},
    {"XXX", "X.X", "..X", ".XX", "..X", "X.X", "XXX"},
    {"X..", "X.X", "X.X", "XXX", "..X", "..X", "..X"},
    {"XXX", "X..", "X..", "XXX", "..X", "X.X", "XXX"},
    {"XXX", "X.X", "X..", "X..", "XXX", "X.X", "XXX"},
    {"XXX", "..X", "..X", ".X.", ".X.", "X..", "X.."},
    {"XXX", "X.X", "XXX", ".X.", "XXX", "X.X", "XXX"},
    {"XXX", "X.X", "XXX", "..X", "..X", "X.X", "XXX"},
}};

bool PictureLit(int digit, int row, int column) { return kPictures[digit][row][column] == 'X'; }

TEST(DigitFont, GlyphsMatchThePictures) {
  for (int d = 0; d <= 9; ++d)
    for (int k = 0; k < 7; ++k)
      for (int l = 0; l < 3; ++l)
        ASSERT_EQ(DigitFont::Lit(d, k, l), PictureLit(d, k, l))
            << d << " row " << k << " col " << l;
}

TEST(DigitFont, RowPatternsAreTheSevenNonEmptyRows) {
  // Pattern p, read as three cells left to right, is p + 1 in binary.
  const char* rows[] = {"..X", ".X.", ".XX", "X..", "X.X", "XX.", "XXX"};
  for (int p = 0; p < 7; ++p) {
    for (int l = 0; l < 3; ++l) {
      // The leftmost cell is the highest of the three bits, hence the shift by 2 - l. Pattern 4 is
      // 5, binary 101, which reads X.X.
      const bool lit = (DigitFont::kRowPatterns[p] >> (2 - l)) & 1;
      EXPECT_EQ(lit, rows[p][l] == 'X') << p;
    }
  }
}

// Even places stand in the upper row, odd ones 198 pixels lower. A box reaches 121 pixels across
// while the places are only 100 apart, so neighbours in one row would overlap.
int YOffset(int position) { return position % 2 == 0 ? 0 : 198; }

// A lit cell is a 10 x 20 block; an unlit one keeps its inside light grey
// (its top and bottom rows may belong to lit neighbours above and below).
void ExpectDigit(const Surface& s, int digit, int left, int yoff, Color colour) {
  for (int k = 0; k < 7; ++k) {
    for (int l = 0; l < 3; ++l) {
      // Cells are 20 rows high but only 19 apart, so neighbours share a pixel row: cell row 0
      // covers 28 to 47 and cell row 1 starts at 47. The seventh starts at 28 + 6 * 19 = 142 and
      // ends at 161, which makes 27 and 162 the first rows outside the glyph.
      const int x0 = left + 10 * l, y0 = 19 * k + 28 + yoff;
      const bool lit = PictureLit(digit, k, l);
      for (int y = lit ? y0 : y0 + 1; y < (lit ? y0 + 20 : y0 + 19); ++y) {
        for (int x = x0; x < x0 + 10; ++x) {
          ASSERT_EQ(s.At(x, y), lit ? colour : colors::kLightGrey)
              << "digit " << digit << " cell " << k << "," << l << " at " << x << "," << y;
        }
      }
    }
  }
  // Nothing above or below the glyph.
  for (int x = left; x < left + 30; ++x) {
    ASSERT_EQ(s.At(x, yoff + 27), colors::kLightGrey);
    ASSERT_EQ(s.At(x, yoff + 162), colors::kLightGrey);
  }
}

void ExpectEmptyPlace(const Surface& s, int left, int yoff) {
  // Covers the whole 30 by 134 pixels of a digit, so a single lit cell would be caught.
  for (int y = yoff + 28; y <= yoff + 161; ++y)
    for (int x = left; x < left + 30; ++x)
      ASSERT_EQ(s.At(x, y), colors::kLightGrey) << x << "," << y;
}

void ExpectPick(const std::array<uint8_t, 6>& pick) {
  Surface s(638, 440);
  Canvas c(s, s.Bounds());
  PaintRandomGenerator(c, pick);
  for (int i = 0; i < 6; ++i) {
    const int n = pick[i], yoff = YOffset(i);
    SCOPED_TRACE("position " + std::to_string(i) + " number " + std::to_string(n));
    const std::string digits = std::to_string(n);
    // Below 10 the tens place stays empty instead of showing a zero. The text then has one
    // character, and digits.back() is still the units digit.
    if (n < 10) {
      ExpectEmptyPlace(s, 100 * i + 34, yoff);
    } else {
      ExpectDigit(s, digits[0] - '0', 100 * i + 34, yoff, kDigits[i]);
    }
    ExpectDigit(s, digits.back() - '0', 100 * i + 77, yoff, kDigits[i]);
    // The box outline, pen width 5 around (100i+8, yoff+10)-(100i+129, yoff+179).
    EXPECT_EQ(s.At(100 * i + 8, yoff + 100), kBoxes[i]);
    EXPECT_EQ(s.At(100 * i + 129, yoff + 100), kBoxes[i]);
    EXPECT_EQ(s.At(100 * i + 60, yoff + 10), kBoxes[i]);
    EXPECT_EQ(s.At(100 * i + 60, yoff + 179), kBoxes[i]);
    // This point lies inside the box, clear of outline and digits: the box must not be filled.
    EXPECT_EQ(s.At(100 * i + 20, yoff + 20), colors::kLightGrey);
  }
  EXPECT_EQ(s.At(1, 200), kFrame);
  EXPECT_EQ(s.At(636, 200), kFrame);
}

// The six places' colours written out, apart from the names the painter
// takes them by: a name bound to the wrong colour would pass the pixel checks
// below, which compare against the same names.
TEST(RandomGeneratorPaint, EachPlaceHasItsOwnBoxAndDigitColours) {
  const Color boxes[6] = {{255, 255, 0}, {0, 255, 0}, {0, 255, 255},
                          {255, 0, 255}, {255, 0, 0}, {0, 0, 255}};
  const Color digits[6] = {{0, 0, 255},   {255, 127, 0}, {255, 0, 255},
                           {255, 255, 0}, {0, 255, 0},   {255, 0, 0}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(kBoxes[i], boxes[i]) << "place " << i;
    EXPECT_EQ(kDigits[i], digits[i]) << "place " << i;
  }
  EXPECT_EQ(kFrame, (Color{255, 0, 255}));
}

TEST(RandomGeneratorPaint, DigitsStandInTheirPlacesAndColours) {
  // Between them these picks put all ten digits in the units place and 1 to 4 in the tens place.
  // The second one mixes numbers with one and two digits.
  ExpectPick({1, 2, 3, 4, 5, 6});
  ExpectPick({7, 8, 9, 10, 20, 30});
  ExpectPick({11, 23, 35, 40, 41, 42});
  ExpectPick({12, 14, 16, 18, 19, 39});
}

TEST(RandomGeneratorPaint, SortedPickPutsSmallestTopLeftAndLargestBottomRight) {
  // Once sorted, 1 is entry 0 and 42 is entry 5. Place 5 has its tens digit at 5 * 100 + 34 = 534
  // and, being odd, stands in the lower row.
  std::array<uint8_t, 6> pick{42, 7, 19, 1, 33, 25};
  SortRandomPick(pick);
  EXPECT_EQ(pick, (std::array<uint8_t, 6>{1, 7, 19, 25, 33, 42}));
  Surface s(638, 440);
  Canvas c(s, s.Bounds());
  PaintRandomGenerator(c, pick);
  ExpectEmptyPlace(s, 34, 0);
  ExpectDigit(s, 1, 77, 0, {0, 0, 255});     // yellow box, blue digits
  ExpectDigit(s, 4, 534, 198, {255, 0, 0});  // blue box, red digits
  ExpectDigit(s, 2, 577, 198, {255, 0, 0});
}

// --- The window on the desktop ---------------------------------------------

// Moves on by a second at every reading, so each pick is seeded afresh.
class TickingClock : public Clock {
 public:
  // Moves on before it returns, so the first reading is 360100 and no two readings in a test are
  // equal.
  long HundredthsOfDay() override { return now_ += 100; }

 private:
  long now_ = 360000;
};

class RandomGeneratorWindowTest : public ::testing::Test {
 protected:
  RandomGeneratorWindowTest() {
    // The system is started first, because Open presses a button of the main window.
    StartSystem(app_);
    Open();
  }

  // Also used to open the window a second time, so window_ is set anew here; the pointer from the
  // first opening belongs to a window that was closed.
  void Open() {
    desktop_.PressButton(app_.main_window(), 1009);
    desktop_.Update();
    window_ = desktop_.TopWindow();
  }

  // Looks at the digits alone; boxes and frame are covered by ExpectPick.
  void ExpectShowsPick(const std::array<uint8_t, 6>& pick) {
    for (int i = 0; i < 6; ++i) {
      const int n = pick[i];
      SCOPED_TRACE("position " + std::to_string(i) + " number " + std::to_string(n));
      const Surface& s = window_->client_surface();
      if (n >= 10) ExpectDigit(s, n / 10, 100 * i + 34, YOffset(i), kDigits[i]);
      if (n < 10) ExpectEmptyPlace(s, 100 * i + 34, YOffset(i));
      ExpectDigit(s, n % 10, 100 * i + 77, YOffset(i), kDigits[i]);
    }
  }

  // app_ is built from the desktop, history and clock, so it has to be declared after them; it is
  // then also destroyed before them.
  Desktop desktop_;
  DrawHistory history_ = DrawHistory::BuiltIn();
  TickingClock clock_;
  App app_{desktop_, history_, clock_};
  Window* window_ = nullptr;
};

void ExpectAscendingAndDistinct(const std::array<uint8_t, 6>& pick) {
  // is_sorted lets equal neighbours pass, so the size of the set rules out repeats. In an
  // ascending pick the bounds on the first and last entry hold for those between.
  EXPECT_TRUE(std::is_sorted(pick.begin(), pick.end()));
  EXPECT_EQ(std::set<int>(pick.begin(), pick.end()).size(), 6u);
  EXPECT_GE(pick[0], 1);
  EXPECT_LE(pick[5], 42);
}

TEST_F(RandomGeneratorWindowTest, ShowsTheStartPickSortedInPlace) {
  EXPECT_EQ(app_.state().WindowState, 10);
  // Generate has not been pressed yet: a pick is already in the state once the window is open, and
  // it is stored in ascending order, not merely shown so.
  const std::array<uint8_t, 6> pick = app_.state().RandomPick;
  ExpectAscendingAndDistinct(pick);
  ExpectShowsPick(pick);
}

TEST_F(RandomGeneratorWindowTest, GenerateShowsANewPickAndReopeningKeepsIt) {
  // Taken as a copy, because Generate replaces the pick held in the state.
  const std::array<uint8_t, 6> first = app_.state().RandomPick;
  desktop_.PressButton(window_, cmd::kGenerate);
  desktop_.Update();
  const std::array<uint8_t, 6> second = app_.state().RandomPick;
  EXPECT_NE(second, first);
  ExpectAscendingAndDistinct(second);
  ExpectShowsPick(second);

  desktop_.PressButton(window_, cmd::kExit);
  desktop_.Update();
  // Opening again must show the stored pick; one drawn afresh on opening would fail the comparison
  // with second.
  Open();
  EXPECT_EQ(app_.state().RandomPick, second);
  ExpectShowsPick(second);
}

}  // namespace
}  // namespace zentavo
