/*
 * The tests draw on small white surfaces through a Canvas and read the pixels back, mostly as sets
 * of coordinates that differ from white. Lines are compared with a second, slower line drawer kept
 * here, which lists the path, stamps the pen on it and then applies the clip. Frames, boxes, text
 * and bitmaps are compared with pixel sets and glyph rows worked out by hand. The clipping tests
 * draw one scene with and without a clip and expect the clip to act as a plain mask.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/font.h"

namespace zentavo {
namespace {

using Pixels = std::set<std::pair<int, int>>;

// Painted cannot see a pixel drawn in this very colour. Tests that measure how far text reaches
// therefore set a light grey background first, or the paper part of each cell would go uncounted.
constexpr Color kPaper = colors::kWhite;  // what the test surfaces start as

// The pixels of s that differ from kPaper.
Pixels Painted(const Surface& s) {
  Pixels p;
  for (int y = 0; y < s.height(); ++y) {
    for (int x = 0; x < s.width(); ++x) {
      if (s.At(x, y) != kPaper) p.insert({x, y});
    }
  }
  return p;
}

// A corner pair given the wrong way round yields the empty set, since the loops then do not run.
Pixels Box(int x0, int y0, int x1, int y1) {  // inclusive corners
  Pixels p;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) p.insert({x, y});
  }
  return p;
}

// The first set is taken by value, so the caller's copy stays whole. Pixels of b that a lacks are
// ignored, which lets a failure message subtract in both directions.
Pixels Minus(Pixels a, const Pixels& b) {
  for (const auto& q : b) a.erase(q);
  return a;
}

std::string Describe(const Pixels& p) {
  std::string s;
  for (const auto& [x, y] : p) s += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
  return s;
}

// --- A slow reference line, written from the rules, not from the canvas ---

// The nearest integer to num / den (both >= 0), halves going down.
long long NearestHalfDown(long long num, long long den) {
  // Doubling the remainder compares it with half of den without fractions. 5 / 2 has remainder 1,
  // and 2 > 2 fails, so it gives 2; 7 / 4 has remainder 3, and 6 > 4 holds, so it also gives 2.
  // The divisor must not be zero.
  const long long q = num / den;
  return 2 * (num % den) > den ? q + 1 : q;
}

// The Bresenham path from start to end, end excluded, in drawing order.
std::vector<std::pair<int, int>> ReferencePath(int x1, int y1, int x2, int y2) {
  // The 64-bit type matters for the products below: on the far line tested further down, i * dy
  // goes past 6,000,000,000, more than a 32-bit int can hold.
  const long long dx = std::llabs(x2 - x1), dy = std::llabs(y2 - y1);
  const int sx = x2 < x1 ? -1 : 1, sy = y2 < y1 ? -1 : 1;
  std::vector<std::pair<int, int>> path;
  const long long steps = std::max(dx, dy);
  // Equal end points give zero steps and an empty path. Inside the loop the longer side is
  // therefore at least 1, so it can serve as the divisor.
  for (long long i = 0; i < steps; ++i) {
    if (dx >= dy) {
      // One pixel per column, with the row rounded toward the start. From (0,0) to (4,2) this
      // gives (0,0), (1,0), (2,1), (3,1); walked back from (4,2) it gives (4,2), (3,2), (2,1),
      // (1,1). The two directions thus differ by more than the excluded end.
      path.push_back({int(x1 + sx * i), int(y1 + sy * NearestHalfDown(i * dy, dx))});
    } else {
      path.push_back({int(x1 + sx * NearestHalfDown(i * dx, dy)), int(y1 + sy * i)});
    }
  }
  return path;
}

// The square a pen of each width stamps, as offsets from the path pixel.
struct Reach {
  int lo, hi;
};
// Indexed by pen width, so entry 0 is a filler and widths above 5 have no entry. A width covers hi
// - lo + 1 pixels; the even widths cannot be centred and put their extra pixel to the right and
// below, as width 4 does with -1 to 2.
constexpr Reach kStampOffsets[] = {{0, 0}, {0, 0}, {0, 1}, {-1, 1}, {-1, 2}, {-2, 2}};

// The pixels of the line that fall inside clip.
Pixels ReferenceLine(int x1, int y1, int x2, int y2, PenStyle style, int width, Rect clip) {
  const auto path = ReferencePath(x1, y1, x2, y2);
  const Reach r = kStampOffsets[width];
  Pixels p;
  for (size_t i = 0; i < path.size(); ++i) {
    // The pattern goes by the position in the path and is decided before the clip test, so hidden
    // pixels still count. Positions 0 and 1 are drawn, 2 and 3 skipped, then it repeats.
    if (style == PenStyle::kDotted && i % 4 >= 2) continue;
    for (int oy = r.lo; oy <= r.hi; ++oy) {
      for (int ox = r.lo; ox <= r.hi; ++ox) {
        const Point q{path[i].first + ox, path[i].second + oy};
        // Neighbouring stamps of a wide pen overlap; the set keeps each pixel once.
        if (clip.Contains(q)) p.insert({q.x, q.y});
      }
    }
  }
  return p;
}

Pixels CanvasLine(int w, int h, Rect clip, int x1, int y1, int x2, int y2, PenStyle style,
                  int width) {
  Surface s(w, h, kPaper);
  Canvas canvas(s, clip);
  canvas.DrawLine(x1, y1, x2, y2, style, width, colors::kRed);
  return Painted(s);
}

TEST(CanvasLine, MatchesTheReferenceOverManyRandomLinesAndClips) {
  // The fixed seed makes a failing trial come back on the next run with the same library.
  std::mt19937 rng(20240611);
  auto coord = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  constexpr int kW = 48, kH = 40;
  for (int trial = 0; trial < 4000; ++trial) {
    // Coordinates reach 12 pixels past each side, so lines may start, end or lie wholly off the
    // surface.
    int x1 = coord(-12, kW + 12), y1 = coord(-12, kH + 12);
    int x2 = coord(-12, kW + 12), y2 = coord(-12, kH + 12);
    switch (trial % 5) {  // straight and 45-degree lines take their own paths
      case 0: y2 = y1; break;
      case 1: x2 = x1; break;
      // The height is made equal to the width in size, and the sign alternates so that both
      // diagonals occur.
      case 2: y2 = y1 + (x2 - x1) * (trial % 2 ? 1 : -1); break;
      default: break;
    }
    const int width = 1 + trial % 5;
    // The reference dots a pen of any width while the canvas draws wide dotted pens solid, so dots
    // are asked for at width 1 only.
    const PenStyle style = width == 1 && trial % 3 == 0 ? PenStyle::kDotted : PenStyle::kSolid;
    // Left and right are drawn from either side of column 24, top and bottom from either side of
    // row 20. The rectangle can be empty but never inside out, and it may stick out past the
    // surface.
    const Rect clip = trial % 4 == 0 ? Rect{0, 0, kW, kH}
                                     : Rect{coord(-5, kW / 2), coord(-5, kH / 2),
                                            coord(kW / 2, kW + 5), coord(kH / 2, kH + 5)};
    // The reference knows of no surface, so the clip is cut to it here; the canvas gets the uncut
    // clip and has to do that itself.
    const Pixels want = ReferenceLine(x1, y1, x2, y2, style, width, clip.Intersect({0, 0, kW, kH}));
    const Pixels got = CanvasLine(kW, kH, clip, x1, y1, x2, y2, style, width);
    ASSERT_EQ(got, want) << "line (" << x1 << "," << y1 << ")-(" << x2 << "," << y2 << ") width "
                         << width << (style == PenStyle::kDotted ? " dotted" : "") << " clip "
                         << clip.left << "," << clip.top << "," << clip.right << "," << clip.bottom
                         << "\nmissing " << Describe(Minus(want, got)) << "\nextra "
                         << Describe(Minus(got, want));
  }
}

TEST(CanvasLine, EndPointIsExcludedInEitherDirection) {
  const Rect all{0, 0, 20, 20};
  // The row from 2 to 6 covers columns 2 to 5, and the same row drawn backwards covers 3 to 6. A
  // line of no length paints nothing, even with a pen 5 wide.
  EXPECT_EQ(CanvasLine(20, 20, all, 2, 5, 6, 5, PenStyle::kSolid, 1), Box(2, 5, 5, 5));
  EXPECT_EQ(CanvasLine(20, 20, all, 6, 5, 2, 5, PenStyle::kSolid, 1), Box(3, 5, 6, 5));
  EXPECT_EQ(CanvasLine(20, 20, all, 4, 9, 4, 3, PenStyle::kSolid, 1), Box(4, 4, 4, 9));
  EXPECT_EQ(CanvasLine(20, 20, all, 1, 1, 4, 4, PenStyle::kSolid, 1),
            (Pixels{{1, 1}, {2, 2}, {3, 3}}));
  EXPECT_TRUE(CanvasLine(20, 20, all, 7, 7, 7, 7, PenStyle::kSolid, 5).empty());
}

TEST(CanvasLine, WidePensCoverTheirOffsetsAcrossAStraightLine) {
  struct Case {
    int width, first, last;  // columns covered by a vertical line at x = 10
  } const cases[] = {{1, 10, 10}, {2, 10, 11}, {3, 9, 11}, {4, 9, 12}, {5, 8, 12}};
  for (const Case& c : cases) {
    // The path covers rows 5 to 14 and the pen adds its reach at both ends. Width 4 starts at 5 -
    // 3 / 2 = 4 and ends at 14 + 4 / 2 = 16.
    EXPECT_EQ(CanvasLine(30, 30, {0, 0, 30, 30}, 10, 5, 10, 15, PenStyle::kSolid, c.width),
              Box(c.first, 5 - (c.width - 1) / 2, c.last, 14 + c.width / 2))
        << "width " << c.width;
  }
}

TEST(CanvasLine, BarStubIsOneStampOfAThreeWidePen) {
  // A bar at its minimum runs from the baseline 355 to 356: one path pixel.
  EXPECT_EQ(CanvasLine(40, 400, {0, 0, 40, 400}, 20, 355, 20, 356, PenStyle::kSolid, 3),
            Box(19, 354, 21, 356));
}

TEST(CanvasLine, DottedPenSetsTwoSkipsTwoFromTheStart) {
  const Rect all{0, 0, 20, 20};
  // The path holds columns 0 to 11, of which positions 0, 1, 4, 5, 8 and 9 are set. Drawn
  // backwards the count starts at column 12, so the dots fall on other columns.
  EXPECT_EQ(CanvasLine(20, 20, all, 0, 3, 12, 3, PenStyle::kDotted, 1),
            (Pixels{{0, 3}, {1, 3}, {4, 3}, {5, 3}, {8, 3}, {9, 3}}));
  EXPECT_EQ(CanvasLine(20, 20, all, 12, 3, 0, 3, PenStyle::kDotted, 1),
            (Pixels{{12, 3}, {11, 3}, {8, 3}, {7, 3}, {4, 3}, {3, 3}}));
  EXPECT_EQ(CanvasLine(20, 20, all, 5, 0, 5, 7, PenStyle::kDotted, 1),
            (Pixels{{5, 0}, {5, 1}, {5, 4}, {5, 5}}));
  // As on the old platform, a dotted pen wider than one pixel draws solid.
  EXPECT_EQ(CanvasLine(20, 20, all, 1, 2, 15, 9, PenStyle::kDotted, 3),
            CanvasLine(20, 20, all, 1, 2, 15, 9, PenStyle::kSolid, 3));
  // The pattern counts from the start even where the clip hides the start.
  EXPECT_EQ(CanvasLine(20, 20, {3, 0, 20, 20}, 0, 3, 12, 3, PenStyle::kDotted, 1),
            (Pixels{{4, 3}, {5, 3}, {8, 3}, {9, 3}}));
}

TEST(CanvasLine, FarAwayLinesStillCrossTheClipCorrectly) {
  // A line from far outside: only its visible part is walked, and it lands
  // where the reference puts it.
  const int x1 = -100000, y1 = -33333, x2 = 100000, y2 = 33340;
  // The line crosses column 0 exactly half-way between two rows: 100000 * 66673 / 200000 is
  // 33336.5, which goes down to 33336 and lands on row 3. A walk that starts near the clip must
  // arrive at the same rounding.
  const Pixels want = ReferenceLine(x1, y1, x2, y2, PenStyle::kSolid, 3, {0, 0, 64, 64});
  // Without this check two empty sets would pass as a match.
  EXPECT_FALSE(want.empty());
  EXPECT_EQ(CanvasLine(64, 64, {0, 0, 64, 64}, x1, y1, x2, y2, PenStyle::kSolid, 3), want);
}

TEST(CanvasFrame, IsTheClosedOutlineAndLeavesTheInside) {
  Surface s(20, 20, kPaper);
  Canvas canvas(s, s.Bounds());
  canvas.DrawFrame(2, 3, 8, 7, 1, colors::kBlue);
  // Both corners of a frame belong to it, unlike the end of a line. The wide pen below straddles
  // that outline: from 5 to 14 it covers 4 to 15 and leaves 7 to 12 free.
  EXPECT_EQ(Painted(s), Minus(Box(2, 3, 8, 7), Box(3, 4, 7, 6)));

  Surface wide(20, 20, kPaper);
  Canvas wide_canvas(wide, wide.Bounds());
  wide_canvas.DrawFrame(5, 5, 14, 12, 3, colors::kBlue);
  EXPECT_EQ(Painted(wide), Minus(Box(4, 4, 15, 13), Box(7, 7, 12, 10)));
}

TEST(CanvasFrame, FourCharacterTextFitsInsideACalendarDayFrame) {
  // A day cell: a 30-pixel-wide frame of pen width 3 with its text 3 pixels in.
  Surface s(80, 140, kPaper);
  Canvas canvas(s, s.Bounds());
  // The pen covers columns 24 to 26 and 53 to 55, leaving 27 to 52 free. Four cells of 6 pixels
  // starting at 28 end at 51, so one free column remains on either side.
  canvas.DrawFrame(25, 91, 54, 116, 3, colors::kRed);
  const Pixels frame = Painted(s);
  canvas.SetTextBackground(colors::kLightGrey);
  canvas.SetTextColor(colors::kBlue);
  canvas.PutText(28, 96, "  26", 4);
  // The frame's pixels were noted before the text was drawn. Cells are opaque, so even the two
  // leading spaces would wipe out red pixels if they reached them.
  for (const auto& [x, y] : frame) ASSERT_EQ(s.At(x, y), colors::kRed) << x << "," << y;
  // And a frame drawn afterwards does not touch the text cells either.
  Surface t(80, 140, kPaper);
  Canvas text_canvas(t, t.Bounds());
  text_canvas.SetTextBackground(colors::kLightGrey);
  text_canvas.PutText(28, 96, "  26", 4);
  const Pixels text = Painted(t);
  EXPECT_EQ(text, Box(28, 96, 51, 108));
  for (const auto& q : text) ASSERT_EQ(frame.count(q), 0u);
}

TEST(CanvasFilledBox, OnePixelColumnBoxCoversExactlyItsColumn) {
  struct Case {
    int k, v;
  } const cases[] = {{1, 1}, {1, 42}, {17, 6}, {208, 30}, {208, 42}};
  for (const Case& c : cases) {
    Surface s(640, 360, kPaper);
    Canvas canvas(s, s.Bounds());
    // The right and bottom edges are excluded, so the box is one column wide and six rows high.
    // For k 17 and v 6 it is column 56, rows 66 to 71; v 42 ends at row 359, the last one of the
    // surface.
    canvas.DrawFilledBox(3 * c.k + 5, 8 * c.v + 18, 3 * c.k + 6, 8 * c.v + 24, 1, colors::kYellow);
    const Pixels column = Box(3 * c.k + 5, 8 * c.v + 18, 3 * c.k + 5, 8 * c.v + 23);
    EXPECT_EQ(Painted(s), column) << "k " << c.k << " v " << c.v;
    for (const auto& [x, y] : column) ASSERT_EQ(s.At(x, y), colors::kYellow);
  }
}

TEST(CanvasFilledBox, OutlineInsideTheBoxAndGreyWithin) {
  for (int width = 1; width <= 3; ++width) {
    Surface s(30, 30, kPaper);
    Canvas canvas(s, s.Bounds());
    canvas.DrawFilledBox(5, 6, 15, 20, width, colors::kRed);
    const Reach r = kStampOffsets[width];
    // The outline runs through the box's own last pixels, 14 and 19, and the pen reaches out from
    // there. At width 2 it spans columns 5 to 15 and rows 6 to 20, and the hole spans 7 to 13 and
    // 8 to 18.
    const Pixels outline = Minus(Box(5 + r.lo, 6 + r.lo, 14 + r.hi, 19 + r.hi),
                                 Box(5 + r.hi + 1, 6 + r.hi + 1, 14 + r.lo - 1, 19 + r.lo - 1));
    const Pixels inside = Minus(Box(5, 6, 14, 19), outline);
    EXPECT_EQ(Painted(s),
              [&] {
                Pixels all = outline;
                all.insert(inside.begin(), inside.end());
                return all;
              }())
        << "width " << width;
    for (const auto& [x, y] : outline) ASSERT_EQ(s.At(x, y), colors::kRed) << "width " << width;
    for (const auto& [x, y] : inside) ASSERT_EQ(s.At(x, y), colors::kLightGrey);
  }
}

TEST(CanvasFilledBox, LightGreyOutlineErasesTheBox) {
  Surface s(30, 30, kPaper);
  Canvas canvas(s, s.Bounds());
  canvas.DrawLine(0, 0, 29, 29, PenStyle::kSolid, 3, colors::kPurple);
  canvas.PutText(3, 8, "ABCD");
  // The inside of a filled box is light grey, so an outline of the same colour leaves a uniform
  // patch with nothing of the line or the text showing through.
  canvas.DrawFilledBox(4, 4, 20, 22, 1, colors::kLightGrey);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 30; ++x) {
      if (Rect{4, 4, 20, 22}.Contains({x, y})) {
        ASSERT_EQ(s.At(x, y), colors::kLightGrey) << x << "," << y;
      }
    }
  }
  // Outside the box the earlier drawing is still there.
  EXPECT_EQ(s.At(1, 1), colors::kPurple);
  EXPECT_EQ(s.At(25, 25), colors::kPurple);
}

TEST(CanvasFilledBox, CornersGivenInAnyOrderDrawTheSameBox) {
  Surface a(20, 20, kPaper), b(20, 20, kPaper);
  Canvas(a, a.Bounds()).DrawFilledBox(3, 4, 12, 15, 2, colors::kBlue);
  Canvas(b, b.Bounds()).DrawFilledBox(12, 15, 3, 4, 2, colors::kBlue);
  EXPECT_EQ(a.pixels(), b.pixels());
}

// --- Text ----------------------------------------------------------------

// Whether the glyph of c has ink at (col, row) of its cell.
bool Ink(char c, int col, int row) {
  // The leftmost of the six columns is bit 0x20 and the rightmost is 0x01. The cast keeps the
  // index from going negative where char is signed.
  return font::Glyph(static_cast<unsigned char>(c))[row] & (0x20 >> col);
}

// Ink and paper are both checked, so a cell that lets the old picture through fails. A failed
// ASSERT leaves this helper only; the calling test goes on.
void ExpectCell(const Surface& s, int x, int y, char c, Color ink, Color paper) {
  for (int row = 0; row < font::kCellHeight; ++row) {
    for (int col = 0; col < font::kCellWidth; ++col) {
      ASSERT_EQ(s.At(x + col, y + row), Ink(c, col, row) ? ink : paper)
          << "char '" << c << "' at cell pixel " << col << "," << row;
    }
  }
}

TEST(CanvasText, CellsAreOpaqueAndFollowThePenPosition) {
  Surface s(60, 30, kPaper);
  Canvas canvas(s, s.Bounds());
  canvas.SetTextColor(colors::kDarkBlue);
  canvas.SetTextBackground(colors::kLightGrey);
  canvas.PutText(7, 4, "W8g_", 4);
  // Four cells of 6 by 13 pixels from (7,4) end at column 30 and row 16.
  EXPECT_EQ(Painted(s), Box(7, 4, 30, 16));
  for (int i = 0; i < 4; ++i) {
    ExpectCell(s, 7 + 6 * i, 4, "W8g_"[i], colors::kDarkBlue, colors::kLightGrey);
  }
}

TEST(CanvasText, CountLimitsTheCharactersAndTheTextLimitsTheCount) {
  struct Case {
    std::string text;
    // The smaller of count and text length decides, and a negative count draws nothing. "abcdef"
    // with count 2 fills columns 0 to 11.
    int count, cells;
  } const cases[] = {{"abcdef", 2, 2}, {"abc", 10, 3}, {"abc", 0, 0}, {"abc", -4, 0}, {"", 5, 0}};
  for (const Case& c : cases) {
    Surface s(60, 20, kPaper);
    Canvas canvas(s, s.Bounds());
    canvas.SetTextBackground(colors::kLightGrey);
    canvas.PutText(0, 0, c.text, c.count);
    const Pixels want = c.cells ? Box(0, 0, 6 * c.cells - 1, 12) : Pixels{};
    EXPECT_EQ(Painted(s), want) << c.text << " count " << c.count;
  }
}

TEST(CanvasText, ShorterTextOverALongerOneLeavesItsTail) {
  Surface s(60, 20, kPaper);
  Canvas canvas(s, s.Bounds());
  canvas.SetTextBackground(colors::kLightGrey);
  canvas.SetTextColor(colors::kRed);
  canvas.PutText(2, 3, "12345");
  canvas.SetTextColor(colors::kBlue);
  // Text clears its own cells and no more. The first two cells, at 2 and 8, are replaced; those at
  // 14, 20 and 26 keep their red digits.
  canvas.PutText(2, 3, "ab");
  ExpectCell(s, 2, 3, 'a', colors::kBlue, colors::kLightGrey);
  ExpectCell(s, 8, 3, 'b', colors::kBlue, colors::kLightGrey);
  ExpectCell(s, 14, 3, '3', colors::kRed, colors::kLightGrey);
  ExpectCell(s, 20, 3, '4', colors::kRed, colors::kLightGrey);
  ExpectCell(s, 26, 3, '5', colors::kRed, colors::kLightGrey);
}

TEST(CanvasText, DigitsStacked13PixelsApartKeepEveryPixel) {
  for (char upper = '0'; upper <= '9'; ++upper) {
    for (char lower = '0'; lower <= '9'; ++lower) {
      // The first digit returns at the bottom, so each pair meets in both orders. The step of 13
      // is the cell height: cells touch but do not overlap.
      const char column[] = {upper, lower, upper};
      Surface s(10, 50, kPaper);
      Canvas canvas(s, s.Bounds());
      canvas.SetTextBackground(colors::kLightGrey);
      for (int i = 0; i < 3; ++i) canvas.PutText(2, 5 + 13 * i, std::string(1, column[i]));
      for (int i = 0; i < 3; ++i) {
        ExpectCell(s, 2, 5 + 13 * i, column[i], colors::kBlack, colors::kLightGrey);
      }
      // The digits' ink stays off the cell's edge rows, so two stacked
      // digits never touch either.
      for (const char d : {upper, lower}) {
        EXPECT_EQ(font::Glyph(d)[0], 0) << d;
        EXPECT_EQ(font::Glyph(d)[font::kCellHeight - 1], 0) << d;
      }
    }
  }
}

TEST(CanvasText, OutOfRangeCharactersShowAsQuestionMarks) {
  Surface a(20, 20, kPaper), b(20, 20, kPaper);
  Canvas(a, a.Bounds()).PutText(1, 1, std::string("\x01\xe9", 2));
  Canvas(b, b.Bounds()).PutText(1, 1, "??");
  EXPECT_EQ(a.pixels(), b.pixels());
}

TEST(CanvasText, BoldUsesTheBoldGlyphs) {
  Surface s(20, 20, kPaper);
  Canvas canvas(s, s.Bounds());
  canvas.PutText(0, 0, "W", 1, TextWeight::kBold);
  const uint8_t* bold = font::GlyphBold('W');
  for (int row = 0; row < font::kCellHeight; ++row) {
    for (int col = 0; col < font::kCellWidth; ++col) {
      // No colour is set on this canvas, so the test also fixes the defaults: black ink on a white
      // background.
      ASSERT_EQ(s.At(col, row), (bold[row] & (0x20 >> col)) ? colors::kBlack : colors::kWhite);
    }
  }
}

// --- Bitmaps and clipping -------------------------------------------------

Bitmap Checker(int w, int h) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y) {
    // The first two components tell the pixels apart, and the constant 7 keeps each of them
    // different from the white paper, so Painted sees them all. In the 20 by 15 bitmap of
    // DrawScene the products wrap past 255, which does no harm there.
    for (int x = 0; x < w; ++x) b.Set(x, y, Color{uint8_t(x * 20), uint8_t(y * 20), 7});
  }
  return b;
}

TEST(CanvasBitmap, CopiesEveryPixelAtItsPosition) {
  const Bitmap bitmap = Checker(7, 5);
  Surface s(20, 20, kPaper);
  Canvas(s, s.Bounds()).DrawBitmap(9, 12, bitmap);
  EXPECT_EQ(Painted(s), Box(9, 12, 15, 16));
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x) ASSERT_EQ(s.At(9 + x, 12 + y), bitmap.At(x, y));
  }
}

// Every primitive at once, so that clipping can be checked on all of them.
void DrawScene(Canvas& c) {
  // Several shapes run off the surface on purpose, and later ones cover earlier ones. The order of
  // the calls is part of the picture, so both canvases must go through this same function.
  c.SetTextBackground(colors::kLightGrey);
  c.SetTextColor(colors::kBlue);
  c.DrawFilledBox(2, 3, 70, 50, 3, colors::kRed);
  c.DrawLine(-10, 5, 90, 44, PenStyle::kSolid, 4, colors::kGreen);
  c.DrawLine(80, -3, 1, 60, PenStyle::kDotted, 1, colors::kMagenta);
  c.DrawLine(10, 30, 75, 30, PenStyle::kSolid, 5, colors::kPurple);
  c.DrawLine(40, 0, 40, 60, PenStyle::kSolid, 2, colors::kDarkRed);
  c.DrawFrame(20, 10, 60, 40, 1, colors::kYellow);
  c.PutText(-3, 20, "Hello clip!");
  c.DrawBitmap(50, 35, Checker(20, 15));
  c.FillRect({30, 45, 90, 52}, colors::kCyan);
}

TEST(CanvasClip, NothingOutsideTheClipChangesAndInsideMatchesAnUnclippedDraw) {
  constexpr int kW = 80, kH = 56;
  Surface full(kW, kH, kPaper);
  Canvas full_canvas(full, full.Bounds());
  DrawScene(full_canvas);
  // The clips include a corner, a strip wider than the surface, a single column from 33 to 34, and
  // one that hangs over the lower right.
  const Rect clips[] = {
      {10, 8, 45, 33}, {0, 0, 5, 5}, {-20, 20, 200, 22}, {33, -5, 34, 90}, {70, 50, 100, 100}};
  for (const Rect& clip : clips) {
    Surface s(kW, kH, kPaper);
    Canvas canvas(s, clip);
    DrawScene(canvas);
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        const Color want = clip.Contains({x, y}) ? full.At(x, y) : kPaper;
        ASSERT_EQ(s.At(x, y), want)
            << "clip " << clip.left << "," << clip.top << " at " << x << "," << y;
      }
    }
  }
}

TEST(CanvasClip, IsCutToTheSurface) {
  Surface s(10, 10, kPaper);
  Canvas canvas(s, {-5, -5, 50, 50});
  EXPECT_EQ(canvas.clip(), (Rect{0, 0, 10, 10}));
  canvas.SetTextBackground(colors::kLightGrey);
  canvas.DrawFilledBox(-20, -20, 40, 40, 5, colors::kRed);
  canvas.PutText(-100, 2, std::string(60, 'x'));
  // All 100 pixels are painted by shapes that start and end far outside, so nothing may be dropped
  // merely because its origin is off the surface.
  EXPECT_EQ(Painted(s).size(), 100u);
}

}  // namespace
}  // namespace zentavo
