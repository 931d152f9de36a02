/*
 * Tests the chart that scores the numbers 1 to 42 by how seldom they came in five windows over the
 * last 208 draws. A second, plain calculation of the scores from the archive is set against
 * ComputeOverdueFigures, followed by the shift, scale and heights that come from those scores.
 * Other tests paint the computed figures and read the pixels back. The last one opens the window
 * in the running program and wants exactly the picture that the direct calls give.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analyses/chart_colors.h"
#include "analyses/chart_common.h"
#include "analyses/overdue_chart_figures.h"
#include "analyses/overdue_chart_paint.h"
#include "chart_common_fixtures.h"
#include "history/draw_history.h"
#include "platform/canvas.h"
#include "platform/surface.h"
#include "shell/number_text.h"
#include "system_fixture.h"

namespace zentavo {
namespace {

using chart_testing::CountColor;
using chart_testing::CycleDraw;
using chart_testing::Draw;
using chart_testing::FromRows;
using chart_testing::RandomArchive;
using chart_testing::RowsOf;
using chart_testing::ShowsText;
using chart_testing::Span;
using namespace chart_colors::overdue_chart;

// Ties the painter to its figures type: a test hands over computed figures and gets the painted
// Surface back.
constexpr auto Render = chart_testing::Rendered<OverdueFigures, PaintOverdueChart>;

// Oldest archive index of working row 1.
int FirstIndex(const DrawHistory& h) { return h.DrawCount() - 208; }

// sum over the windows of p * (1/7 - c_p / D_p), c_p counted in the archive.
std::vector<double> ClosedFormScores(const DrawHistory& h) {
  // Window p covers the rows from first_row[p - 1] up to but not including first_row[p], so 209
  // closes the last one. The windows hold 104, 52, 26, 14 and 12 rows, yet the last two are
  // divided by 13 and 6, so the divisors can't be worked out from the row bounds.
  const int first_row[] = {1, 105, 157, 183, 197, 209};
  const double divisor[] = {104, 52, 26, 13, 6};
  std::vector<double> scores(43, 0.0);
  for (int n = 1; n <= 42; ++n) {
    for (int p = 1; p <= 5; ++p) {
      int c = 0;
      for (int row = first_row[p - 1]; row < first_row[p]; ++row) {
        const auto& v = h.Archive(FirstIndex(h) + row - 1).numbers;
        c += std::count(v.begin(), v.end(), n);
      }
      // The divisor is a double, so the division keeps its fraction. A number that came twice in
      // window 4 adds 4 * (1/7 - 2/13), about -0.044.
      scores[n] += p * (1.0 / 7 - c / divisor[p - 1]);
    }
  }
  return scores;
}

TEST(OverdueFiguresTest, ScoresAreTheClosedFormShiftedToZero) {
  const DrawHistory histories[] = {DrawHistory::BuiltIn(),
                                   DrawHistory::FromArchive(RandomArchive(999, 13)),
                                   DrawHistory::FromArchive(RandomArchive(208, 14))};
  for (const DrawHistory& h : histories) {
    const std::vector<double> raw = ClosedFormScores(h);
    // Slot 0 holds a plain 0.0 and is skipped: were all 42 scores negative, it would pass for the
    // largest.
    const double smallest = *std::min_element(raw.begin() + 1, raw.end());
    const double largest = *std::max_element(raw.begin() + 1, raw.end());
    const OverdueFigures f = ComputeOverdueFigures(h);
    // A smallest score above zero leaves the low mark at 0, so such scores are not pulled down to
    // the axis.
    EXPECT_NEAR(f.low_mark, std::min(0.0, smallest), 1e-12);
    for (int n = 1; n <= 42; ++n) EXPECT_NEAR(f.scores[n], raw[n] - f.low_mark, 1e-12) << n;
    EXPECT_NEAR(f.range, largest - f.low_mark, 1e-12);
    // Together these two lines pin the scale to the largest whole number that keeps the range
    // within 331 pixels. They need a range above zero, since with 0 the second could not hold.
    EXPECT_LE(f.range * f.scale, 331 + 1e-9);
    EXPECT_GT(f.range * (f.scale + 1), 331);
  }
}

// Heights are the largest multiple of 4 not above score * scale.
TEST(OverdueFiguresTest, HeightsAreWholeStepsOfFourUpTo328) {
  const DrawHistory histories[] = {DrawHistory::BuiltIn(),
                                   DrawHistory::FromArchive(RandomArchive(431, 15))};
  for (const DrawHistory& h : histories) {
    const OverdueFigures f = ComputeOverdueFigures(h);
    int lowest = 1000;
    for (int n = 1; n <= 42; ++n) {
      const int height = f.heights[n];
      EXPECT_EQ(height % 4, 0) << n;
      EXPECT_LE(height, f.scores[n] * f.scale + 1e-9) << n;
      EXPECT_GT(height + 4, f.scores[n] * f.scale) << n;
      EXPECT_LE(height, 328);
      EXPECT_EQ(f.bar_tops[n], height == 0 ? 356 : 355 - height);
      lowest = std::min(lowest, height);
      for (int m = 1; m < n; ++m) {
        if (f.scores[m] == f.scores[n]) {
          EXPECT_EQ(f.heights[m], height);
        }
      }
    }
    EXPECT_EQ(lowest, 0);  // the hottest number
  }
}

// With no number counted anywhere, each score is (1 + 2 + 3 + 4 + 5) / 7 = 15/7. Scale 154 makes
// that 330 (155 would pass 331), which goes down to the step 328, so the bar tops stand at 355 -
// 328 = 27.
TEST(OverdueFiguresTest, EveryDrawMissing) {
  const OverdueFigures f = ComputeOverdueFigures(FromRows(std::vector<DrawRecord>(208)));
  EXPECT_EQ(f.low_mark, 0);
  EXPECT_NEAR(f.range, 15.0 / 7, 1e-12);
  EXPECT_EQ(f.scale, 154);
  for (int n = 1; n <= 42; ++n) {
    EXPECT_NEAR(f.scores[n], 15.0 / 7, 1e-12);
    EXPECT_EQ(f.heights[n], 328) << n;
  }
  const Surface s = Render(f);
  for (int n = 1; n <= 42; ++n) {
    EXPECT_EQ(RowsOf(s, 13 * n + 54, 5, 439, kBars), Span(27, 356)) << n;
  }
  // Every guide runs at 26, one above the tops, from x = 45; each bar
  // covers the guides where it stands.
  EXPECT_EQ(s.At(45, 26), kGuideLines);
  EXPECT_EQ(s.At(46, 26), kGuideLines);
  EXPECT_EQ(s.At(47, 26), chart_colors::kBackground);
  EXPECT_EQ(s.At(44, 26), chart_colors::kBackground);
}

// Every number equally often in every window, the windows fully counted:
// equal scores below zero, shifted to nothing at all.
TEST(OverdueFiguresTest, EqualScoresLeaveOnlyStubs) {
  // Window 5 holds a single cycle, so a number adds 5 * (1/7 - 1/6) there, about -0.119. The five
  // windows together come to about -0.056, which becomes the low mark.
  const int full[] = {98, 49, 21, 14, 7};  // whole cycles of seven per window
  const int size[] = {104, 52, 26, 14, 12};
  std::vector<DrawRecord> rows;
  for (int p = 0; p < 5; ++p) {
    for (int k = 0; k < size[p]; ++k) rows.push_back(k < full[p] ? CycleDraw(k) : DrawRecord{});
  }
  const OverdueFigures f = ComputeOverdueFigures(FromRows(rows));
  EXPECT_LT(f.low_mark, 0);
  EXPECT_EQ(f.range, 0);
  // With a range of 0 any scale would fit; the expected answer is 331 itself.
  EXPECT_EQ(f.scale, 331);
  const Surface s = Render(f);
  for (int n = 1; n <= 42; ++n) {
    EXPECT_EQ(f.heights[n], 0);
    EXPECT_EQ(RowsOf(s, 13 * n + 54, 5, 439, kBars), Span(354, 356)) << n;
  }
  EXPECT_EQ(CountColor(s, 42, 5, 630, 353, kGuideLines), 0);
}

// A missing draw raises the scores of its numbers by p / D_p and leaves
// the others' as they were: as if those numbers had not come.
TEST(OverdueFiguresTest, MissingDrawRaisesTheScoresOfItsNumbers) {
  std::vector<DrawRecord> rows = RandomArchive(208, 17);
  rows[190] = Draw({2, 11, 19, 28, 33, 40});  // row 191: window 4, D = 13
  const OverdueFigures held = ComputeOverdueFigures(FromRows(rows));
  rows[190] = DrawRecord{};
  const OverdueFigures missing = ComputeOverdueFigures(FromRows(rows));
  for (int n = 1; n <= 42; ++n) {
    const bool in_draw = n == 2 || n == 11 || n == 19 || n == 28 || n == 33 || n == 40;
    // The low mark may differ between the two histories, so it is added back before the scores are
    // compared.
    const double raw_held = held.scores[n] + held.low_mark;
    const double raw_missing = missing.scores[n] + missing.low_mark;
    EXPECT_NEAR(raw_missing - raw_held, in_draw ? 4.0 / 13 : 0.0, 1e-12) << n;
  }
}

TEST(OverduePaintTest, RatingAxisBarsAndGuides) {
  const OverdueFigures f = ComputeOverdueFigures(DrawHistory::BuiltIn());
  const Surface s = Render(f);
  for (int k = 0; k <= 10; ++k) {
    EXPECT_TRUE(ShowsText(s, 18, 347 - 33 * k, RightAligned(k, 2), kRatingLabels)) << k;
    const int y = 355 - 33 * k;
    // The zero mark has a label but no tick, which is why the whole surface holds 10 * 3 = 30 tick
    // pixels.
    if (k > 0) {
      EXPECT_EQ(CountColor(s, 36, y, 38, y, kRatingTicks), 3) << k;
    }
    EXPECT_EQ(s.At(39, y), chart_colors::kAxes);
  }
  EXPECT_EQ(CountColor(s, 0, 0, 637, 439, kRatingTicks), 30);  // the ticks only
  for (int n = 1; n <= 42; ++n) {
    const int x = 13 * n + 54;
    const int h = f.heights[n];
    SCOPED_TRACE(n);
    // Just the last digit stands under a bar: 42 is labelled 2.
    EXPECT_TRUE(ShowsText(s, 13 * n + 50, 376, RightAligned(n, 2).substr(1), kNumberLabels));
    // A height of 0 still leaves a stub of three rows, one more than 355 - h would give.
    if (h == 0) {
      EXPECT_EQ(RowsOf(s, x, 5, 439, kBars), Span(354, 356));
    } else {
      EXPECT_EQ(RowsOf(s, x, 5, 439, kBars), Span(355 - h, 356));
      EXPECT_EQ(s.At(45, 354 - h), kGuideLines);
      EXPECT_EQ(s.At(46, 354 - h), kGuideLines);
      EXPECT_NE(s.At(47, 354 - h), kGuideLines);
    }
  }
}

TEST(OverdueWindowTest, ShowsTheChartOfTheWorkingCopy) {
  testing::SystemFixture sys;
  // The expected picture is built from the history alone, so the tested number must leave no mark
  // on this chart.
  sys.state().TestedNumber = 9;
  sys.Press(1003);
  ASSERT_EQ(sys.state().WindowState, 4);
  EXPECT_EQ(sys.top()->client_surface().pixels(),
            Render(ComputeOverdueFigures(sys.history)).pixels());
}

}  // namespace
}  // namespace zentavo
