#include <gtest/gtest.h>

#include <string>

#include "../platform/png_decode.h"
#include "platform/png/png_writer.h"
#include "system_fixture.h"

namespace zentavo {
namespace {

// The screen of every window state, written as the render and Ctrl+S write
// it, decodes to the very pixels on the screen: an indexed PNG, as every
// window's colours fit a palette.
TEST(ScreenPng, EveryWindowStateDecodesToTheScreen) {
  struct Case {
    int state;
    const char* actions;
  };
  const Case cases[] = {
      {0, ""},
      {1, "button:1000"},
      {2, "button:1001 menu:607"},
      {3, "button:1002 clientclick:144,200"},
      {4, "button:1003"},
      {5, "button:1004"},
      {6, "button:1005 clientclick:300,75"},
      {7, "button:1006"},
      {8, "button:1007"},
      {9, "button:1008 menu:607"},
      {10, "button:1009"},
      {11, "button:1004 button:1020"},
      {12, "button:1007 button:1020"},
      {13, "button:1006 button:1020 clientclick:80,236"},
  };
  for (const Case& c : cases) {
    testing::SystemFixture f;
    f.Do(c.actions);
    ASSERT_EQ(f.state().WindowState, c.state) << c.actions;
    const Surface& screen = f.desktop.screen();
    const testing::DecodedPng png = testing::DecodePng(EncodePng(screen));
    ASSERT_TRUE(png.ok) << "state " << c.state;
    EXPECT_EQ(png.colour_type, 3) << "state " << c.state;
    EXPECT_EQ(png.pixels.pixels(), screen.pixels()) << "state " << c.state;
  }
}

}  // namespace
}  // namespace zentavo
