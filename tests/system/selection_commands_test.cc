// How a change of the tested number or the period reaches the screen: the
// chart windows repaint (3, 3)-(637, 394) and nothing else; the skipping
// habit table redraws its table in place and is not repainted.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/color.h"
#include "system_fixture.h"

namespace zentavo {
namespace {

constexpr Color kMarker{1, 2, 3};  // a colour no paint uses

struct Probe {
  int x;
  int y;
  bool repainted;  // inside the refreshed rectangle
};

// Just inside and just outside each edge of the refreshed rectangle, on
// pixels that the window's paint draws (frame, box fill or chart).
const std::vector<Probe>& EdgeProbes() {
  static const std::vector<Probe> kProbes = {
      {3, 3, true},     {636, 393, true},  {320, 3, true},    {3, 200, true},
      {636, 200, true}, {320, 393, true},  {2, 200, false},   {637, 200, false},
      {320, 2, false},  {320, 394, false}, {636, 394, false}, {637, 393, false},
  };
  return kProbes;
}

struct ChartCase {
  std::string open;  // actions that open the window
  int state;
  std::string change;  // the selection command
};

void PrintTo(const ChartCase& c, std::ostream* os) { *os << c.open << " then " << c.change; }

class ChartRefresh : public ::testing::TestWithParam<ChartCase> {};

TEST_P(ChartRefresh, RepaintsTheChartRectangleOnly) {
  const ChartCase& c = GetParam();
  testing::SystemFixture f;
  f.Do(c.open);
  ASSERT_EQ(f.state().WindowState, c.state);
  Surface& s = f.top()->client_surface();
  std::vector<Color> painted;
  for (const Probe& p : EdgeProbes()) {
    painted.push_back(s.At(p.x, p.y));
    s.Set(p.x, p.y, kMarker);
  }
  f.Do(c.change);
  for (size_t i = 0; i < EdgeProbes().size(); ++i) {
    const Probe& p = EdgeProbes()[i];
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    if (p.repainted) {
      // The paint's own figures depend on the number, but these edge
      // pixels are frame and fill in every figure.
      EXPECT_EQ(s.At(p.x, p.y), painted[i]);
    } else {
      EXPECT_EQ(s.At(p.x, p.y), kMarker);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(SelectionCommands, ChartRefresh,
                         ::testing::Values(ChartCase{"button:1001", 2, "menu:617"},
                                           ChartCase{"button:1001", 2, "button:1015"},
                                           ChartCase{"button:1001", 2, "button:1016"},
                                           ChartCase{"button:1000", 1, "button:721"},
                                           ChartCase{"button:1002", 3, "button:719"},
                                           ChartCase{"button:1007 button:1020", 12, "menu:642"},
                                           ChartCase{"button:1007 button:1020", 12,
                                                     "button:1016"}));

// In the skipping habit table a pixel of the grid, which only the full
// paint draws, keeps a mark through every selection command: the table is
// redrawn through the internal command and the window is never repainted.
TEST(SkippingTableRedraw, SelectionCommandsDoNotRepaintTheWindow) {
  testing::SystemFixture f;
  f.Press(1008);
  ASSERT_EQ(f.state().WindowState, 9);
  Surface& s = f.top()->client_surface();
  ASSERT_EQ(s.At(98, 200), colors::kRed);  // the grid's left rule
  s.Set(98, 200, kMarker);
  for (const char* change : {"menu:617", "menu:106", "menu:103", "button:1015", "button:1016"}) {
    SCOPED_TRACE(change);
    f.Do(change);
    EXPECT_EQ(s.At(98, 200), kMarker);
  }
  EXPECT_EQ(f.state().TestedNumber, 17);
  EXPECT_EQ(f.state().TimePeriod, 3);
}

}  // namespace
}  // namespace zentavo
