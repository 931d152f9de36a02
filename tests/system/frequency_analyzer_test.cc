/*
 * Checks a bar chart of how many recent draws held each number from 1 to 42, from the counting to
 * the pixels. The figures are first compared with a plain recount of the archive and with small
 * hand-built histories whose extremes are known. The paint tests then take those figures as given
 * and probe bars, ticks, guides and labels at fixed coordinates. Last, the open window must match
 * the same rendering pixel for pixel, so a mistake in the figures shows up in the first group and
 * one in the wiring in the last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analyses/chart_colors.h"
#include "analyses/frequency_analyzer_figures.h"
#include "analyses/frequency_analyzer_paint.h"
#include "chart_common_fixtures.h"
#include "history/draw_history.h"
#include "platform/canvas.h"
#include "platform/surface.h"
#include "shell/number_text.h"
#include "system_fixture.h"

namespace zentavo {
namespace {

using chart_testing::CycleDraw;
using chart_testing::Draw;
using chart_testing::FromRows;
using chart_testing::RandomArchive;
using chart_testing::RowsOf;
using chart_testing::ShowsText;
using chart_testing::Span;
using chart_testing::WithOlderDraws;
using chart_testing::kLengths;
using namespace chart_colors::frequency_analyzer;

// Turns figures into a painted surface. The window tests compare its whole pixel buffer with the
// client surface, so both must have the same size.
constexpr auto Render = chart_testing::Rendered<FrequencyFigures, PaintFrequencyAnalyzer>;

// Straight from the archive: the newest N draws that hold n.
int DrawsHolding(const DrawHistory& h, int n, int period) {
  int count = 0;
  // The period must not be longer than the archive, or the first index would be negative.
  for (int i = h.DrawCount() - kLengths[period]; i < h.DrawCount(); ++i) {
    const auto& v = h.Archive(i).numbers;
    // The comparison adds 0 or 1, so a draw counts once for n however its numbers are ordered.
    count += std::find(v.begin(), v.end(), n) != v.end();
  }
  return count;
}

TEST(FrequencyFiguresTest, CountsAndExtremesMatchTheArchive) {
  const DrawHistory histories[] = {DrawHistory::BuiltIn(),
                                   DrawHistory::FromArchive(RandomArchive(777, 5))};
  for (const DrawHistory& h : histories) {
    for (int period = 1; period <= 5; ++period) {
      const FrequencyFigures f = ComputeFrequencyFigures(h, period);
      std::vector<int> expected;
      for (int n = 1; n <= 42; ++n) {
        expected.push_back(DrawsHolding(h, n, period));
        EXPECT_EQ(f.counts[n], expected.back()) << "number " << n << " period " << period;
      }
      EXPECT_EQ(f.minimum, *std::min_element(expected.begin(), expected.end()));
      // The maximum has a floor of 1, so a period without any hits still gets a range of 1 to
      // scale by.
      EXPECT_EQ(f.maximum, std::max(1, *std::max_element(expected.begin(), expected.end())));
    }
  }
}

// The scale is the largest whole number of pixels per count that keeps
// the highest bar within 331 pixels; labels stand more than 16 pixels apart
// and no further than they must.
TEST(FrequencyFiguresTest, ScaleFillsTheChartAndStepSpacesTheLabels) {
  const DrawHistory h = DrawHistory::BuiltIn();
  for (int period = 1; period <= 5; ++period) {
    const FrequencyFigures f = ComputeFrequencyFigures(h, period);
    const int range = f.maximum - f.minimum;
    // With a range of 0 the product below would stay 0 and could not exceed 331, whatever the
    // scale.
    ASSERT_GT(range, 0);
    EXPECT_LE(range * f.scale, 331) << period;
    // Together with the line before, this pins the scale to 331 / range rounded down. A range of
    // 21 gives 15, since 21 * 15 = 315 fits and 21 * 16 = 336 does not.
    EXPECT_GT(range * (f.scale + 1), 331) << period;
    EXPECT_GT(f.step * f.scale, 16) << period;
    // One step less must be too tight. At scale 15 the step is 2, because 15 pixels are not more
    // than 16 and 30 are.
    EXPECT_LE((f.step - 1) * f.scale, 16) << period;
  }
}

// Period 3 built so that the minimum is 4, the maximum 25: scale 15, step 2.
TEST(FrequencyFiguresTest, TicksOfAHandMadePeriod) {
  std::vector<DrawRecord> rows = RandomArchive(156, 9);
  // These 25 draws and the 27 below fill the 52 draws of period 3 exactly, so the random rows
  // before them must not affect the counts.
  for (int k = 0; k < 25; ++k) rows.push_back(Draw({1, 2, 3, 4, 5, 6}));
  for (int k = 0; k < 27; ++k) {
    // The 27 draws cycle through six groups, so the first three groups come up 5 times and the
    // last three 4 times: 7 to 24 count 5, and 25 to 42 count 4.
    const int b = 6 * (k % 6) + 7;  // numbers 7..42, six per draw
    rows.push_back(Draw({uint8_t(b), uint8_t(b + 1), uint8_t(b + 2), uint8_t(b + 3), uint8_t(b + 4),
                         uint8_t(b + 5)}));
  }
  const FrequencyFigures f = ComputeFrequencyFigures(WithOlderDraws(rows, 3), 3);
  EXPECT_EQ(f.minimum, 4);
  EXPECT_EQ(f.maximum, 25);
  EXPECT_EQ(f.scale, 15);
  EXPECT_EQ(f.step, 2);
  // Heights 15..330 get ticks; 345 is counted but too high to draw.
  std::vector<ChartTick> expected;
  // Ticks start one count above the minimum and run past the maximum while they fit: k = 21 is the
  // maximum 25 at height 315, and k = 22 adds the value 26 at height 330. Even values carry a
  // label because the step is 2.
  for (int k = 1; k <= 22; ++k) expected.push_back({4 + k, 15 * k, (4 + k) % 2 == 0});
  EXPECT_EQ(f.ticks, expected);
  EXPECT_EQ(f.bar_tops[1], 355 - 21 * 15);
  EXPECT_EQ(f.bar_tops[7], 355 - 15);  // 5 draws
  EXPECT_EQ(f.bar_tops[42], 356);      // 4 draws: the minimum
}

TEST(FrequencyFiguresTest, AllMissingPeriodHasOneTickAtTheTop) {
  std::vector<DrawRecord> rows = RandomArchive(196, 4);
  // The 12 empty records are the newest draws and so make up the whole of period 5.
  rows.resize(208, DrawRecord{});
  const FrequencyFigures f = ComputeFrequencyFigures(FromRows(rows), 5);
  EXPECT_EQ(f.minimum, 0);
  EXPECT_EQ(f.maximum, 1);
  EXPECT_EQ(f.scale, 331);
  EXPECT_EQ(f.step, 1);
  EXPECT_EQ(f.ticks, (std::vector<ChartTick>{{1, 331, true}}));
  for (int n = 1; n <= 42; ++n) EXPECT_EQ(f.bar_tops[n], 356) << n;

  const Surface s = Render(f);
  EXPECT_TRUE(ShowsText(s, 8, 16, "  1", kTickLabels));
  EXPECT_TRUE(ShowsText(s, 8, 350, "  0", kTickLabels));
  // The tick sits at y = 355 - 331 = 24. Being labelled, it is four pixels wide, from x = 35 to
  // 38.
  EXPECT_EQ(chart_testing::CountColor(s, 35, 24, 38, 24, kTicks), 4);
  EXPECT_EQ(s.At(34, 24), chart_colors::kBackground);
  // Bars at the minimum get no guide line, and here all 42 are at the minimum.
  EXPECT_EQ(chart_testing::CountColor(s, 41, 5, 630, 353, kGuideLines), 0);
}

// Equal counts above zero leave no range: the chart takes the full 331.
TEST(FrequencyFiguresTest, EqualCountsTakeTheFullHeight) {
  std::vector<DrawRecord> rows = RandomArchive(196, 6);
  // Seven draws of six cover the 42 numbers once each. Five empty records then complete the 12
  // draws of the period.
  for (int k = 0; k < 7; ++k) rows.push_back(CycleDraw(k));
  rows.resize(208, DrawRecord{});
  const FrequencyFigures f = ComputeFrequencyFigures(FromRows(rows), 5);
  EXPECT_EQ(f.minimum, 1);
  EXPECT_EQ(f.maximum, 1);
  EXPECT_EQ(f.scale, 331);
  // The range is 0 but the chart is scaled as if it were 1, so the single tick stands for the
  // minimum plus one, which is 2, above the maximum.
  EXPECT_EQ(f.ticks, (std::vector<ChartTick>{{2, 331, true}}));
  for (int n = 1; n <= 42; ++n) EXPECT_EQ(f.bar_tops[n], 356) << n;
}

TEST(FrequencyFiguresTest, MissingDrawCountsForNoNumber) {
  std::vector<DrawRecord> rows = RandomArchive(208, 8);
  // Row 200 of 208 lies within the newest 12, so swapping it for an empty record must lower
  // exactly its six numbers by one.
  rows[200] = Draw({3, 9, 17, 22, 30, 41});
  const FrequencyFigures held = ComputeFrequencyFigures(FromRows(rows), 5);
  rows[200] = DrawRecord{};
  const FrequencyFigures missing = ComputeFrequencyFigures(FromRows(rows), 5);
  for (int n = 1; n <= 42; ++n) {
    const bool in_draw = n == 3 || n == 9 || n == 17 || n == 22 || n == 30 || n == 41;
    EXPECT_EQ(held.counts[n] - missing.counts[n], in_draw ? 1 : 0) << n;
  }
}

TEST(FrequencyFiguresTest, AllDrawsCodeCountsNothingHere) {
  // Code 6 has no period label and falls back to the same extremes as a period without hits.
  const FrequencyFigures f = ComputeFrequencyFigures(DrawHistory::BuiltIn(), 6);
  EXPECT_EQ(f.period_label, "");
  EXPECT_EQ(f.maximum, 1);
  EXPECT_EQ(f.minimum, 0);
}

TEST(FrequencyPaintTest, PeriodLabelsAndNumberLabels) {
  // The empty first entry lets the period code 1 to 5 index the labels directly.
  const char* labels[] = {"",
                          "Past 2 Years (208 Draws)",
                          "Past Year (104 Draws)",
                          "Past 6 Months (52 Draws)",
                          "Past 3 Months (26 Draws)",
                          "Past 6 Weeks (12 Draws)"};
  const DrawHistory h = DrawHistory::BuiltIn();
  for (int period = 1; period <= 5; ++period) {
    const Surface s = Render(ComputeFrequencyFigures(h, period));
    EXPECT_TRUE(ShowsText(s, 450, 5, labels[period], kPeriodLabel)) << period;
    // Number labels are stacked, tens above units, and a one-digit number has a blank in the tens
    // row.
    EXPECT_TRUE(ShowsText(s, 13 * 9 + 50, 363, " ", kNumberLabels));
    EXPECT_TRUE(ShowsText(s, 13 * 9 + 50, 376, "9", kNumberLabels));
    EXPECT_TRUE(ShowsText(s, 13 * 31 + 50, 363, "3", kNumberLabels));
    EXPECT_TRUE(ShowsText(s, 13 * 31 + 50, 376, "1", kNumberLabels));
  }
}

TEST(FrequencyPaintTest, BarsStubsTicksAndGuides) {
  const DrawHistory h = DrawHistory::BuiltIn();
  for (int period = 1; period <= 5; ++period) {
    const FrequencyFigures f = ComputeFrequencyFigures(h, period);
    const Surface s = Render(f);
    for (int n = 1; n <= 42; ++n) {
      // The middle column of the bar: 67 for number 1, then 13 pixels further per number, up to
      // 600 for 42.
      const int x = 13 * n + 54;
      if (f.counts[n] == f.minimum) {
        // The stub: the one path point 355 stamped 3 x 3, its lowest row on
        // the axis.
        EXPECT_EQ(RowsOf(s, x, 5, 439, kBars), Span(354, 356)) << n;
        EXPECT_EQ(s.At(x, 357), chart_colors::kAxes);
      } else {
        // Path 355 up to top+1, stamped: the bar's top pixel is at top.
        const int top = 355 - (f.counts[n] - f.minimum) * f.scale;
        EXPECT_EQ(RowsOf(s, x, 5, 439, kBars), Span(top, 356)) << n;
        // Its guide starts at x = 41, two pixels on and two off.
        EXPECT_EQ(s.At(41, top), kGuideLines) << n;
        EXPECT_EQ(s.At(42, top), kGuideLines) << n;
        EXPECT_NE(s.At(43, top), kGuideLines) << n;
        EXPECT_NE(s.At(44, top), kGuideLines) << n;
      }
    }
    for (const ChartTick& t : f.ticks) {
      const int y = 355 - t.height;
      EXPECT_EQ(s.At(37, y), kTicks);
      EXPECT_EQ(s.At(38, y), kTicks);
      // Checked in both directions: a labelled tick reaches left to x = 35, an unlabelled one must
      // not.
      EXPECT_EQ(s.At(35, y) == kTicks, t.labelled) << t.value;
      if (t.labelled) {
        EXPECT_TRUE(ShowsText(s, 8, 347 - t.height, RightAligned(t.value, 3), kTickLabels));
      }
    }
    // The minimum has its label at a fixed y of 350, three pixels lower than the tick formula
    // would give for height 0.
    EXPECT_TRUE(ShowsText(s, 8, 350, RightAligned(f.minimum, 3), kTickLabels));
  }
}

// A new period paints over the old chart without erasing and leaves
// nothing of it behind.
TEST(FrequencyPaintTest, RepaintOverAnotherPeriodMatchesAFreshPaint) {
  const DrawHistory h = DrawHistory::BuiltIn();
  Surface over(638, 440);
  Canvas canvas(over, over.Bounds());
  PaintFrequencyAnalyzer(canvas, ComputeFrequencyFigures(h, 5));
  PaintFrequencyAnalyzer(canvas, ComputeFrequencyFigures(h, 1));
  EXPECT_EQ(over.pixels(), Render(ComputeFrequencyFigures(h, 1)).pixels());
}

// The open window shows the figures of the state; a period button redraws
// the chart for the new period and leaves the tested number alone.
TEST(FrequencyWindowTest, PaintsThePeriodInForce) {
  testing::SystemFixture sys;
  // Set before the window opens, so that a reset by either the opening or the period button would
  // be noticed.
  sys.state().TestedNumber = 23;
  sys.Press(1000);
  ASSERT_EQ(sys.state().WindowState, 1);
  // No period has been chosen yet, so this also checks that the program starts with period 1.
  EXPECT_EQ(sys.top()->client_surface().pixels(),
            Render(ComputeFrequencyFigures(sys.history, 1)).pixels());
  sys.Press(721);
  EXPECT_EQ(sys.state().TimePeriod, 5);
  EXPECT_EQ(sys.state().TestedNumber, 23);
  EXPECT_EQ(sys.top()->client_surface().pixels(),
            Render(ComputeFrequencyFigures(sys.history, 5)).pixels());
}

}  // namespace
}  // namespace zentavo
