/*
 * Holds the shared chart painting to exact pixels: the frame with its two axes, the number labels
 * under the x axis, and the bars that stand on it. Each test paints onto a new 638 x 440 surface,
 * so no result depends on another test. Lines and bars are read back column by column with RowsOf
 * and compared with a Span of rows; labels are compared cell by cell through ShowsText.
 */
#include <gtest/gtest.h>

#include <string>

#include "analyses/chart_colors.h"
#include "analyses/chart_common.h"
#include "chart_common_fixtures.h"
#include "platform/canvas.h"
#include "platform/surface.h"

namespace zentavo {
namespace {

using chart_testing::RowsOf;
using chart_testing::ShowsText;
using chart_testing::Span;

TEST(ChartCommonTest, FrameAndAxesFollowThePenRules) {
  Surface s(638, 440, colors::kWhite);
  Canvas canvas(s, s.Bounds());
  PaintChartFrameAndAxes(canvas);
  // The width-3 outline of (1,1)-(637,439) covers x 0..2 and 635..637.
  EXPECT_EQ(s.At(0, 100), chart_colors::kFrame);
  EXPECT_EQ(s.At(2, 100), chart_colors::kFrame);
  EXPECT_EQ(s.At(637, 100), chart_colors::kFrame);
  EXPECT_EQ(s.At(3, 100), chart_colors::kBackground);
  EXPECT_EQ(s.At(200, 439), chart_colors::kFrame);
  // The x axis along 357 is 3 rows thick, the y axis along 40 three columns.
  EXPECT_EQ(RowsOf(s, 300, 340, 370, chart_colors::kAxes), Span(356, 358));
  // The axis starts left of the y axis, so column 37 already has it, and it has ended before
  // column 631.
  EXPECT_EQ(RowsOf(s, 37, 340, 370, chart_colors::kAxes), Span(356, 358));
  EXPECT_EQ(RowsOf(s, 631, 340, 370, chart_colors::kAxes).size(), 0u);
  // The scan stops at row 355 because the x axis crosses these columns in the same colour from 356
  // on.
  for (int x : {39, 40, 41})
    EXPECT_EQ(RowsOf(s, x, 0, 355, chart_colors::kAxes), Span(4, 355)) << x;
  EXPECT_EQ(RowsOf(s, 38, 0, 355, chart_colors::kAxes).size(), 0u);
}

TEST(ChartCommonTest, NumberLabelsRunDownwardsOneCharacterEach) {
  Surface s(638, 440);
  Canvas canvas(s, s.Bounds());
  // ShowsText draws its reference on light grey, so the labels need the same background to match.
  canvas.SetTextBackground(colors::kLightGrey);
  PaintNumberLabels(canvas, colors::kDarkRed, 17, colors::kYellow);
  // Number 7 stands at x = 13 * 7 + 50 = 141; its tens cell holds a space, so the units stay in
  // the lower row.
  EXPECT_TRUE(ShowsText(s, 13 * 7 + 50, 363, " ", colors::kDarkRed));
  EXPECT_TRUE(ShowsText(s, 13 * 7 + 50, 376, "7", colors::kDarkRed));
  EXPECT_TRUE(ShowsText(s, 13 * 17 + 50, 363, "1", colors::kYellow));
  EXPECT_TRUE(ShowsText(s, 13 * 17 + 50, 376, "7", colors::kYellow));
  EXPECT_TRUE(ShowsText(s, 13 * 42 + 50, 363, "4", colors::kDarkRed));
  EXPECT_TRUE(ShowsText(s, 13 * 42 + 50, 376, "2", colors::kDarkRed));
}

TEST(ChartCommonTest, BarCoversItsTopDownToTheAxisRow) {
  Surface s(638, 440);
  Canvas canvas(s, s.Bounds());
  PaintChartBar(canvas, 10, 300, colors::kPurple);
  PaintChartBar(canvas, 11, kChartStubTop, colors::kPurple);
  // Path 355..301 with the end excluded, widened one pixel either way.
  for (int x : {ChartBarX(10) - 1, ChartBarX(10), ChartBarX(10) + 1})
    EXPECT_EQ(RowsOf(s, x, 0, 439, colors::kPurple), Span(300, 356)) << x;
  EXPECT_EQ(RowsOf(s, ChartBarX(10) + 2, 0, 439, colors::kPurple).size(), 0u);
  // A stub's path is the single point 355.
  EXPECT_EQ(RowsOf(s, ChartBarX(11), 0, 439, colors::kPurple), Span(354, 356));
}

}  // namespace
}  // namespace zentavo
