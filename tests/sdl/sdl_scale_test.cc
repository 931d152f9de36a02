// The placement of the screen in a window of any size, and the way back
// from a pointer position to a screen pixel, against a drawing of the
// scaled screen done block by block.
#include "platform/sdl/sdl_scale.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace zentavo {
namespace {

constexpr Size kScreen{640, 480};

// The largest n whose n-fold screen fits, counted up one by one.
int CountedScale(Size area, Size screen) {
  int n = 0;
  while ((n + 1) * screen.width <= area.width && (n + 1) * screen.height <= area.height) ++n;
  return n;
}

TEST(SdlScale, TheFirstScaleLeavesRoomForTheFrame) {
  const struct {
    Size work_area;
    Size frame;
    int scale;
  } cases[] = {
      {{1366, 768 - 32}, {2, 24}, 1},   {{1920, 1080 - 32}, {2, 24}, 2},
      // No panel, and yet scale 3 would put the bottom under the display.
      {{2560, 1440}, {2, 24}, 2},       {{2560, 1440}, {0, 0}, 3},
      {{3840, 2160 - 40}, {2, 24}, 4},  {{3840, 2160}, {0, 0}, 4},
      // A display smaller than the framed screen still gets scale 1.
      {{640, 480}, {2, 24}, 1},         {{320, 200}, {0, 0}, 1},
      {{1280 + 2, 960 + 24}, {2, 24}, 2}, {{1280 + 1, 960 + 24}, {2, 24}, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FirstScale(c.work_area, c.frame, kScreen), c.scale)
        << c.work_area.width << "x" << c.work_area.height;
  }
}

TEST(SdlScale, TheScaleIsTheLargestWholeNumberThatFits) {
  std::mt19937 random(33);
  std::uniform_int_distribution<int> extent(1, 9000);
  for (int i = 0; i < 20000; ++i) {
    const Size area{extent(random), extent(random)};
    ASSERT_EQ(WholeScaleFitting(area, kScreen), CountedScale(area, kScreen))
        << area.width << "x" << area.height;
  }
}

TEST(SdlScale, TheScreenIsCentredWithEqualMarginsAndCutWhenTooSmall) {
  const struct {
    Size drawable;
    int scale;
    Rect area;
  } cases[] = {
      {{640, 480}, 1, {0, 0, 640, 480}},
      {{1366, 768}, 1, {363, 144, 1003, 624}},
      {{1920, 1080}, 2, {320, 60, 1600, 1020}},
      {{2560, 1440}, 3, {320, 0, 2240, 1440}},
      {{3840, 2160}, 4, {640, 120, 3200, 2040}},
      {{1281, 961}, 2, {0, 0, 1280, 960}},
      // Smaller than the screen: scale 1, centred, as much cut on each side.
      {{600, 400}, 1, {-20, -40, 620, 440}},
      {{639, 479}, 1, {-1, -1, 639, 479}},
  };
  for (const auto& c : cases) {
    const ScreenPlacement p = PlaceScreen(c.drawable, kScreen);
    EXPECT_EQ(p.scale, c.scale) << c.drawable.width << "x" << c.drawable.height;
    EXPECT_EQ(p.area, c.area) << c.drawable.width << "x" << c.drawable.height;
  }
}

// Which screen pixel each drawable pixel shows, painted as the renderer
// does: one scale x scale block per screen pixel, from the area's corner.
std::vector<int> PaintOwners(Size drawable, Size screen, const ScreenPlacement& p) {
  std::vector<int> owner(static_cast<size_t>(drawable.width) * drawable.height, -1);
  for (int sy = 0; sy < screen.height; ++sy) {
    for (int sx = 0; sx < screen.width; ++sx) {
      for (int by = 0; by < p.scale; ++by) {
        for (int bx = 0; bx < p.scale; ++bx) {
          const int x = p.area.left + sx * p.scale + bx;
          const int y = p.area.top + sy * p.scale + by;
          if (x >= 0 && y >= 0 && x < drawable.width && y < drawable.height) {
            owner[static_cast<size_t>(y) * drawable.width + x] = sy * screen.width + sx;
          }
        }
      }
    }
  }
  return owner;
}

// A small screen keeps the brute force quick; the rules do not depend on
// its size. Window coordinates are drawable pixels divided by the display's
// factor, as on a high-DPI display.
TEST(SdlScale, EveryPointerPositionNamesThePixelDrawnUnderIt) {
  const Size screen{8, 6};
  std::mt19937 random(1033);
  std::uniform_int_distribution<int> extent(3, 60);
  for (int factor : {1, 2, 3}) {
    for (int i = 0; i < 300; ++i) {
      const Size window{extent(random), extent(random)};
      const Size drawable{window.width * factor, window.height * factor};
      const ScreenMapping m = MapScreen(window, drawable, screen);
      const std::vector<int> owner = PaintOwners(drawable, screen, m.placement);
      for (int y = 0; y < window.height; ++y) {
        for (int x = 0; x < window.width; ++x) {
          const int drawn = owner[static_cast<size_t>(y * factor) * drawable.width + x * factor];
          const std::optional<Point> at = ScreenPixelAt(m, {x, y});
          const int mapped = at ? at->y * screen.width + at->x : -1;
          ASSERT_EQ(mapped, drawn) << "window " << window.width << "x" << window.height
                                   << " factor " << factor << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST(SdlScale, PositionsOffTheScreenAreKeptOnItsEdge) {
  const ScreenMapping m = MapScreen({1920, 1080}, {1920, 1080}, kScreen);
  const struct {
    Point window;
    Point screen;
  } cases[] = {
      {{0, 0}, {0, 0}},           {{319, 59}, {0, 0}},        {{320, 60}, {0, 0}},
      {{1919, 1079}, {639, 479}}, {{1600, 1020}, {639, 479}}, {{1599, 1019}, {639, 479}},
      {{-50, 500}, {0, 220}},     {{5000, 500}, {639, 220}},  {{961, 541}, {320, 240}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NearestScreenPixel(m, c.window), c.screen) << c.window.x << "," << c.window.y;
  }
}

}  // namespace
}  // namespace zentavo
