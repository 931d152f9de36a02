/*
 * Checks filling and copying of pixels by comparing the surface with a result worked out pixel by
 * pixel in the test. A new surface is light grey, which marks the pixels that an operation must
 * leave alone. For copies, the source pixels are numbered by position, so a wrong offset shows up
 * as a wrong number.
 */
#include "platform/surface.h"

#include <gtest/gtest.h>

namespace zentavo {
namespace {

constexpr Color kInk{10, 20, 30};

// Gives every pixel its own colour, so that a copy shows where it came from.
Surface Numbered(int width, int height) {
  Surface s(width, height);
  for (int y = 0; y < height; ++y) {
    // Pixel (3, 2) gets 2003; the numbers stay distinct as long as the width is at most 1000.
    for (int x = 0; x < width; ++x) s.Set(x, y, Color::FromPacked(uint32_t(y * 1000 + x)));
  }
  return s;
}

uint32_t NumberAt(int x, int y) { return uint32_t(y * 1000 + x); }

// Right and bottom are excluded: {2, 3, 5, 7} colours columns 2 to 4 and rows 3 to 6. Empty,
// reversed and outside rectangles colour nothing.
TEST(SurfaceFill, CoversTheHalfOpenRectangleCutToTheSurface) {
  struct Case {
    Rect rect;
    Rect expected;  // what must change colour
  } const cases[] = {
      {{2, 3, 5, 7}, {2, 3, 5, 7}},
      {{-4, -4, 3, 2}, {0, 0, 3, 2}},
      {{8, 6, 40, 40}, {8, 6, 10, 8}},
      {{5, 5, 5, 9}, {}},
      {{7, 2, 3, 6}, {}},
      {{-20, 1, -10, 5}, {}},
  };
  for (const Case& c : cases) {
    Surface s(10, 8);
    s.Fill(c.rect, kInk);
    for (int y = 0; y < s.height(); ++y) {
      for (int x = 0; x < s.width(); ++x) {
        const Color want = c.expected.Contains({x, y}) ? kInk : colors::kLightGrey;
        ASSERT_EQ(s.At(x, y), want)
            << "rect " << c.rect.left << "," << c.rect.top << " at " << x << "," << y;
      }
    }
  }
}

TEST(SurfaceBlit, CopiesTheSourceRectangleCutToBothSurfaces) {
  const Surface src = Numbered(6, 5);
  struct Case {
    Rect from;
    Point to;
  } const cases[] = {
      {{0, 0, 6, 5}, {0, 0}},   {{1, 1, 4, 3}, {5, 2}}, {{-3, -2, 4, 4}, {1, 1}},
      {{0, 0, 6, 5}, {-2, -3}}, {{0, 0, 6, 5}, {7, 5}}, {{2, 2, 9, 9}, {0, 0}},
  };
  for (const Case& c : cases) {
    Surface dest(9, 7);
    dest.Blit(src, c.from, c.to);
    for (int y = 0; y < dest.height(); ++y) {
      for (int x = 0; x < dest.width(); ++x) {
        // The source pixel that lands on (x, y), if any.
        const int sx = x - c.to.x + c.from.left;
        const int sy = y - c.to.y + c.from.top;
        const bool copied = c.from.Contains({sx, sy}) && src.Bounds().Contains({sx, sy});
        const Color want = copied ? src.At(sx, sy) : colors::kLightGrey;
        ASSERT_EQ(dest.At(x, y), want)
            << "case to " << c.to.x << "," << c.to.y << " at " << x << "," << y;
      }
    }
  }
}

TEST(SurfaceBlit, OverlappingCopyWithinOneSurfaceReadsTheOldPixels) {
  // The shifts go both ways on each axis because the safe copying order depends on the direction.
  // Moving down by 2 from the top row first would overwrite row 5 before it is read.
  for (const Point shift :
       {Point{0, 2}, Point{0, -2}, Point{3, 1}, Point{-3, -1}, Point{2, 0}, Point{-2, 0}}) {
    Surface s = Numbered(12, 10);
    const Rect from{2, 3, 9, 8};
    s.Blit(s, from, {from.left + shift.x, from.top + shift.y});
    for (int y = from.top; y < from.bottom; ++y) {
      for (int x = from.left; x < from.right; ++x) {
        // Of these shifts (-3, -1) alone meets this: column 2 would land on column -1.
        if (!s.Bounds().Contains({x + shift.x, y + shift.y})) continue;
        ASSERT_EQ(s.Row(y + shift.y)[x + shift.x], NumberAt(x, y))
            << "shift " << shift.x << "," << shift.y;
      }
    }
  }
}

}  // namespace
}  // namespace zentavo
