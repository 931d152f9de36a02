// The compositor alone: what it composes for the damage it was given, and
// what a minimized screen shows.
#include "platform/compositor.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/style_painter.h"

namespace zentavo {
namespace {

// A screen with no windows, nothing pressed and no menu open, so what gets composed depends on the
// damage and the minimized flags alone.
struct Scene {
  std::vector<std::unique_ptr<Window>> stack;
  ButtonTracking buttons;
  MenuTracking menus{640, 480};

  CompositorView View(bool minimized = false, bool host_minimizes = false) const {
    return {stack, nullptr, 0, buttons, menus, minimized, host_minimizes, {12, 420, 44, 452}};
  }
};

TEST(Compositor, ComposesExactlyTheDamageOnceAndClipsItToTheScreen) {
  struct Case {
    const char* what;
    std::vector<Rect> damage;
    Rect composed;
  };
  const Case cases[] = {
      {"nothing", {}, {}},
      {"one rectangle", {{10, 20, 30, 40}}, {10, 20, 30, 40}},
      {"two, as their union", {{10, 20, 30, 40}, {100, 5, 120, 25}}, {10, 5, 120, 40}},
      {"past the corner, clipped", {{600, 400, 700, 500}}, {600, 400, 640, 480}},
      {"wholly off the screen", {{700, 500, 800, 600}}, {}},
  };
  Scene scene;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Compositor compositor(640, 480);
    // A new compositor owes the whole screen. Taking that frame first leaves the next call to
    // answer for the damage of the case alone.
    EXPECT_EQ(compositor.Compose(scene.View()), compositor.Bounds());  // the first frame
    for (Rect r : c.damage) compositor.Damage(r);
    // The union takes the outermost edges: left 10, top 5, right 120, bottom 40. Composing also
    // uses the damage up, so asking again gives an empty rectangle.
    EXPECT_EQ(compositor.Compose(scene.View()), c.composed);
    EXPECT_TRUE(compositor.Compose(scene.View()).Empty());
  }
}

TEST(Compositor, AnEmptyScreenShowsTheDesktopAndAMinimizedOneUnderAHostKeepsItsPicture) {
  Scene scene;
  Compositor compositor(640, 480);
  compositor.Compose(scene.View());
  EXPECT_EQ(compositor.screen().At(320, 240), style::kDesktopColor);
  EXPECT_EQ(compositor.screen().At(639, 479), style::kDesktopColor);
  compositor.Damage(compositor.Bounds());
  // The host hides the screen: the change is taken, nothing is drawn.
  EXPECT_EQ(compositor.Compose(scene.View(true, true)), compositor.Bounds());
  // The second answer is empty because the hidden call already took the damage. Were it kept, a
  // hidden screen would report a change on each call.
  EXPECT_TRUE(compositor.Compose(scene.View(true, true)).Empty());
}

}  // namespace
}  // namespace zentavo
