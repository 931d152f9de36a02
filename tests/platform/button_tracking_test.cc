// The held push button as a table of pointer events and what each asks of
// the desktop: a repaint, a fired command, the pressed look.
#include "platform/button_tracking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zentavo {
namespace {

enum class Event { kMove, kRelease };

struct Step {
  Event event;
  Point at;
  bool repaint_or_fire;  // Move: the look changed; Release: the button fires
  bool shown_pressed;    // afterwards
};

struct Sequence {
  const char* name;
  std::vector<Step> steps;
};

constexpr Rect kButton{10, 20, 110, 60};  // left, top, right, bottom
constexpr Point kInside{50, 40};
constexpr Point kOutside{200, 40};
constexpr Point kLastInside{109, 59};
constexpr Point kRightEdge{110, 40};

TEST(ButtonTracking, PointerSequences) {
  const std::vector<Sequence> sequences = {
      {"released inside fires", {{Event::kRelease, kInside, true, false}}},
      {"released outside fires nothing", {{Event::kRelease, kOutside, false, false}}},
      {"the right and bottom edges lie outside",
       {{Event::kMove, kRightEdge, true, false}, {Event::kRelease, kRightEdge, false, false}}},
      {"the last pixel inside still fires", {{Event::kRelease, kLastInside, true, false}}},
      {"out and back in fires",
       {{Event::kMove, kOutside, true, false},
        {Event::kMove, kOutside, false, false},
        {Event::kMove, kInside, true, true},
        {Event::kRelease, kInside, true, false}}},
      {"moves inside change nothing",
       {{Event::kMove, kInside, false, true},
        {Event::kMove, kLastInside, false, true},
        {Event::kRelease, kLastInside, true, false}}},
      {"a second release fires nothing",
       {{Event::kRelease, kInside, true, false}, {Event::kRelease, kInside, false, false}}},
      {"a move after the release changes nothing",
       {{Event::kRelease, kOutside, false, false}, {Event::kMove, kInside, false, false}}},
  };
  Window* const window = reinterpret_cast<Window*>(0x1000);  // compared, never used
  for (const Sequence& s : sequences) {
    ButtonTracking tracking;
    tracking.Press(window, 7);
    EXPECT_TRUE(tracking.ShownPressed(window, 7)) << s.name;
    for (size_t i = 0; i < s.steps.size(); ++i) {
      const Step& step = s.steps[i];
      const bool answer = step.event == Event::kMove ? tracking.Move(step.at, kButton)
                                                     : tracking.Release(step.at, kButton);
      EXPECT_EQ(answer, step.repaint_or_fire) << s.name << ", step " << i;
      EXPECT_EQ(tracking.ShownPressed(window, 7), step.shown_pressed) << s.name << ", step " << i;
    }
  }
}

TEST(ButtonTracking, OnlyTheHeldButtonLooksPressed) {
  Window* const first = reinterpret_cast<Window*>(0x1000);
  Window* const second = reinterpret_cast<Window*>(0x2000);
  ButtonTracking tracking;
  EXPECT_FALSE(tracking.ShownPressed(nullptr, 0));
  tracking.Press(first, 7);
  EXPECT_FALSE(tracking.ShownPressed(first, 8));
  EXPECT_FALSE(tracking.ShownPressed(second, 7));
  // A second press takes over: the first button no longer looks held.
  tracking.Press(second, 8);
  EXPECT_FALSE(tracking.ShownPressed(first, 7));
  EXPECT_TRUE(tracking.ShownPressed(second, 8));
  // A window that closes lets go of its button without firing.
  tracking.Forget();
  EXPECT_EQ(tracking.window(), nullptr);
  EXPECT_FALSE(tracking.ShownPressed(second, 8));
  EXPECT_FALSE(tracking.Release(kInside, kButton));
}

}  // namespace
}  // namespace zentavo
