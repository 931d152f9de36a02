/*
 * Drives the conjunction analyzer window with simulated button presses and clicks and checks what
 * it remembers. The tested number and the period live in the shared application state, while the x
 * of the last click lives in the window, with 1000 for none. A click in the chart sets both the x
 * and the number and repaints; one outside only resets the x. Closing the window therefore loses
 * the click but not the number.
 */
#include <gtest/gtest.h>

#include <vector>

#include "analyses/chart_colors.h"
#include "analyses/conjunction_analyzer_window.h"
#include "chart_common_fixtures.h"
#include "system_fixture.h"

namespace zentavo {
namespace {

using testing::SystemFixture;

constexpr int kConjunctionAnalyses = 1002;

struct ConjunctionWindowTest : ::testing::Test {
  void SetUp() override {
    sys.Press(kConjunctionAnalyses);
    ASSERT_EQ(sys.state().WindowState, 3);
  }
  // Looks up the top window on every call, so it stays right after the window has been closed and
  // opened again. It gives null when the client on top is of another kind.
  ConjunctionAnalyzerWindow* window() {
    return dynamic_cast<ConjunctionAnalyzerWindow*>(sys.top()->client());
  }
  // Returns a copy, so a buffer taken before a click is not changed by a later repaint.
  PixelBuffer Pixels() { return sys.top()->client_surface().pixels(); }

  SystemFixture sys;
};

TEST_F(ConjunctionWindowTest, OpensWithoutAClick) {
  ASSERT_NE(window(), nullptr);
  EXPECT_EQ(window()->conjunction_click_x(), 1000);
  EXPECT_EQ(sys.state().TestedNumber, 1);
  EXPECT_EQ(sys.state().TimePeriod, 1);
}

TEST_F(ConjunctionWindowTest, ClicksAtTheChartEdgesSelectTheEndNumbers) {
  sys.ClientClick(605, 200);
  EXPECT_EQ(window()->conjunction_click_x(), 605);
  EXPECT_EQ(sys.state().TestedNumber, 42);
  EXPECT_TRUE(chart_testing::ShowsText(sys.top()->client_surface(), 13 * 42 + 50, 376, "2",
                                       chart_colors::conjunction_analyzer::kTestedNumberLabel));
  sys.ClientClick(60, 31);
  EXPECT_EQ(sys.state().TestedNumber, 1);
  sys.ClientClick(13 * 20 + 54, 392);  // the bar of 20
  EXPECT_EQ(sys.state().TestedNumber, 20);
}

TEST_F(ConjunctionWindowTest, ClicksOutsideChangeNothingAndRedrawNothing) {
  sys.ClientClick(13 * 7 + 54, 200);
  ASSERT_EQ(sys.state().TestedNumber, 7);
  // A mark that any repaint of the chart would wipe.
  sys.top()->client_surface().Set(300, 200, colors::kCyan);
  const PixelBuffer before = Pixels();
  const struct { int x, y; } outside[] = {{59, 200}, {606, 200}, {300, 30}, {300, 393}};
  for (const auto& p : outside) {
    sys.ClientClick(p.x, p.y);
    // The earlier click at 145 is not kept: a rejected click puts 1000 in its place, yet the
    // tested number stays 7.
    EXPECT_EQ(window()->conjunction_click_x(), 1000) << p.x << "," << p.y;
    EXPECT_EQ(sys.state().TestedNumber, 7);
    EXPECT_EQ(Pixels(), before);
  }
}

TEST_F(ConjunctionWindowTest, ClickInTheTestedColumnRepaintsTheSameChart) {
  sys.ClientClick(13 * 7 + 54, 200);
  const PixelBuffer chart = Pixels();
  sys.top()->client_surface().Set(300, 200, colors::kCyan);
  // Column 139 belongs to 7, whose strip runs from 138 to 150. The click is accepted and repaints
  // although the number is unchanged, which wipes the cyan mark.
  sys.ClientClick(13 * 7 + 48, 100);
  EXPECT_EQ(sys.state().TestedNumber, 7);
  EXPECT_EQ(Pixels(), chart);
}

// A period button repaints with the stored click, which gives the number
// already in force; after a rejected click nothing is re-applied.
TEST_F(ConjunctionWindowTest, PeriodButtonsKeepTheTestedNumber) {
  sys.ClientClick(13 * 33 + 50, 100);
  ASSERT_EQ(sys.state().TestedNumber, 33);
  sys.Press(721);
  EXPECT_EQ(sys.state().TimePeriod, 5);
  EXPECT_EQ(sys.state().TestedNumber, 33);
  EXPECT_EQ(window()->conjunction_click_x(), 13 * 33 + 50);
  // This click lies outside the chart and clears the stored x, so the repaint after the next
  // period button has no click to read and must leave 33 alone.
  sys.ClientClick(10, 10);
  sys.Press(718);
  EXPECT_EQ(sys.state().TestedNumber, 33);
}

TEST_F(ConjunctionWindowTest, TheChosenNumberOutlivesTheWindow) {
  sys.ClientClick(13 * 12 + 54, 300);
  sys.Press(1013);
  ASSERT_EQ(sys.state().WindowState, 0);
  EXPECT_EQ(sys.state().TestedNumber, 12);
  sys.Press(kConjunctionAnalyses);
  // The reopened window starts without a click, so the 12 can only come from the shared state.
  EXPECT_EQ(window()->conjunction_click_x(), 1000);
  EXPECT_EQ(sys.state().TestedNumber, 12);
}

}  // namespace
}  // namespace zentavo
