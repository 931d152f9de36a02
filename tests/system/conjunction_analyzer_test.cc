/*
 * Checks the chart of how often every other number came in the same draws as a tested number, from
 * the counts through scale, ticks and click columns to the painted pixels. The figures tests
 * recompute their expectations from the archive or from rows built by hand, and the paint tests
 * draw computed figures on a surface and read single pixels, colours and texts back. Painting
 * takes nothing but the figures, so a chart can be compared whole with another rendering of equal
 * figures. The last test uses that to compare the real window with a direct rendering.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analyses/chart_colors.h"
#include "analyses/conjunction_analyzer_figures.h"
#include "analyses/conjunction_analyzer_paint.h"
#include "chart_common_fixtures.h"
#include "history/draw_history.h"
#include "platform/canvas.h"
#include "platform/surface.h"
#include "shell/number_text.h"
#include "system_fixture.h"

namespace zentavo {
namespace {

using chart_testing::CountColor;
using chart_testing::Draw;
using chart_testing::FromRows;
using chart_testing::RandomArchive;
using chart_testing::RowsOf;
using chart_testing::ShowsText;
using chart_testing::Span;
using namespace chart_colors::conjunction_analyzer;
using chart_testing::WithOlderDraws;
using chart_testing::kLengths;

constexpr auto Render = chart_testing::Rendered<ConjunctionFigures, PaintConjunctionAnalyzer>;

bool Holds(const DrawRecord& d, int n) {
  return std::find(d.numbers.begin(), d.numbers.end(), n) != d.numbers.end();
}

// A working copy in which 5 never comes in the last 12 draws.
std::vector<DrawRecord> FiveAbsentFromSixWeeks() {
  // The 196 random rows and the 12 fixed ones make 208, so the newest draw is row 207 and the
  // fixed rows are just the stretch that period 5 looks at. Their sixth number runs from 7 to 18,
  // which keeps 5 out of all of them.
  std::vector<DrawRecord> rows = RandomArchive(196, 31);
  for (int k = 0; k < 12; ++k) rows.push_back(Draw({1, 2, 3, 4, 6, uint8_t(7 + k)}));
  return rows;
}

TEST(ConjunctionFiguresTest, CountsMatchPairsInTheArchive) {
  const DrawHistory histories[] = {DrawHistory::BuiltIn(),
                                   DrawHistory::FromArchive(RandomArchive(640, 77))};
  for (const DrawHistory& h : histories) {
    for (int tested = 1; tested <= 42; ++tested) {
      for (int period = 1; period <= 5; ++period) {
        const ConjunctionFigures f = ComputeConjunctionFigures(h, tested, period);
        SCOPED_TRACE("tested " + std::to_string(tested) + " period " + std::to_string(period));
        int drawn = 0;
        std::vector<int> others;
        for (int n = 1; n <= 42; ++n) {
          int both = 0;
          // A period is the newest kLengths[period] draws, counted back from the end of the
          // archive. With 640 draws and the 12 of period 5 these are the indexes 628 to 639.
          for (int i = h.DrawCount() - kLengths[period]; i < h.DrawCount(); ++i) {
            const bool t = Holds(h.Archive(i), tested);
            // The inner loop runs once for each n, so the tested number's own draws are added only
            // in the pass where n equals it; otherwise they would be counted 42 times.
            if (n == tested) drawn += t;
            both += t && Holds(h.Archive(i), n);
          }
          // The tested number stays out of the companions. Its count is kept at 0, which would
          // otherwise pull the expected low down to 0 in every chart.
          if (n == tested) continue;
          others.push_back(both);
          ASSERT_EQ(f.counts[n], both) << "number " << n;
        }
        EXPECT_EQ(f.counts[tested], 0);
        EXPECT_EQ(f.drawn, drawn);
        EXPECT_EQ(f.times_word, drawn == 1 ? "Time" : "Times");
        // The high is at least 1, so a period without the tested number still has a range of 1
        // above its low of 0.
        EXPECT_EQ(f.high, std::max(1, *std::max_element(others.begin(), others.end())));
        EXPECT_EQ(f.low, *std::min_element(others.begin(), others.end()));
        const int range = f.high - f.low;
        // The scale is the largest whole number of pixels per count that keeps the range within
        // 317. A range of 8 gives 39, since 8 * 39 = 312 fits and 8 * 40 = 320 does not. A range
        // of 0 would fail the second check with any scale.
        if (range > 0 && range <= 317) {
          EXPECT_LE(range * f.scale, 317);
          EXPECT_GT(range * (f.scale + 1), 317);
        }
        // The step is the smallest one that sets ticks more than 16 pixels apart. With a scale of
        // 5 it is 4, because 4 * 5 = 20 passes 16 and 3 * 5 = 15 does not.
        EXPECT_GT(f.step * f.scale, 16);
        EXPECT_LE((f.step - 1) * f.scale, 16);
      }
    }
  }
}

TEST(ConjunctionFiguresTest, NotDrawnInThePeriod) {
  const ConjunctionFigures f = ComputeConjunctionFigures(FromRows(FiveAbsentFromSixWeeks()), 5, 5);
  EXPECT_EQ(f.drawn, 0);
  EXPECT_EQ(f.times_word, "Times");
  EXPECT_EQ(f.high, 1);
  EXPECT_EQ(f.low, 0);
  EXPECT_EQ(f.scale, 317);
  EXPECT_EQ(f.step, 1);
  // The only tick is for the value 1 at height 317. Its line is painted on row 355 - 317 = 38 and
  // its label starts at 347 - 317 = 30, the two places checked below.
  EXPECT_EQ(f.ticks, (std::vector<ChartTick>{{1, 317, true}}));
  for (int n = 1; n <= 42; ++n) EXPECT_EQ(f.bar_tops[n], n == 5 ? 0 : 356) << n;

  const Surface s = Render(f);
  EXPECT_TRUE(ShowsText(s, 8, 30, "  1", kTicks));
  EXPECT_EQ(CountColor(s, 36, 38, 39, 38, kTicks), 4);  // the tick, over the axis
  EXPECT_EQ(s.At(35, 38), chart_colors::kBackground);
  EXPECT_EQ(s.At(40, 38), chart_colors::kAxes);
  EXPECT_TRUE(ShowsText(s, 8, 348, "  0", kTicks));
  EXPECT_TRUE(ShowsText(s, 480, 5, " 5", kHeaderValues));
  EXPECT_TRUE(ShowsText(s, 558, 5, "  0", kHeaderValues));
  EXPECT_TRUE(ShowsText(s, 420, 5, "Number:", kHeaderCaptions));
  EXPECT_TRUE(ShowsText(s, 510, 5, "Drawn:", kHeaderCaptions));
  EXPECT_TRUE(ShowsText(s, 590, 5, "Times", kHeaderCaptions));
  EXPECT_TRUE(ShowsText(s, 230, 5, "Past 6 Weeks - 12 Draws", kPeriodTitle));
  EXPECT_EQ(CountColor(s, 42, 5, 630, 353, kGuideLines), 0);  // no guide lines
}

TEST(ConjunctionFiguresTest, DrawnOnceSaysTimeAndWipesTheOldWord) {
  std::vector<DrawRecord> rows = FiveAbsentFromSixWeeks();
  // Row 207 is the newest draw and so inside the 12 of period 5. Replacing it gives 5 exactly one
  // draw, with five companions that each count 1.
  rows[207] = Draw({5, 10, 20, 30, 40, 41});
  const ConjunctionFigures once = ComputeConjunctionFigures(FromRows(rows), 5, 5);
  EXPECT_EQ(once.drawn, 1);
  EXPECT_EQ(once.times_word, "Time");
  for (int n : {10, 20, 30, 40, 41}) EXPECT_EQ(once.counts[n], 1);

  // Painted over the "Times" chart without erasing, the "s" goes too.
  Surface s(638, 440);
  Canvas canvas(s, s.Bounds());
  PaintConjunctionAnalyzer(canvas,
                           ComputeConjunctionFigures(FromRows(FiveAbsentFromSixWeeks()), 5, 5));
  PaintConjunctionAnalyzer(canvas, once);
  EXPECT_TRUE(ShowsText(s, 590, 5, "Time ", kHeaderCaptions));
  EXPECT_TRUE(ShowsText(s, 558, 5, "  1", kHeaderValues));
  // Equality with a fresh rendering covers the whole chart, so nothing of the first painting may
  // remain anywhere, not only in the header.
  EXPECT_EQ(s.pixels(), Render(once).pixels());
}

// 41 draws with the tested number 42, each of the others in five of them:
// the companions are all equal, so the chart takes the full 317.
TEST(ConjunctionFiguresTest, EqualCompanionsTakeTheFullHeight) {
  // The 104 random rows lie before the 104 draws of period 2 and must not affect the result; the
  // rows pushed below fill the period exactly.
  std::vector<DrawRecord> rows = RandomArchive(104, 41);
  for (int d = 0; d < 104; ++d) {
    // The rest of the period is filled with empty records, which hold neither 42 nor a companion,
    // so the 41 built draws alone decide the counts.
    if (d >= 41) {
      rows.push_back(DrawRecord{});
      continue;
    }
    std::array<uint8_t, 6> n{42};
    // Over the 41 draws 5 * d + j runs through 0 to 204, which is 205 values or five full rounds
    // of 41, so each of 1 to 41 comes five times. Draw 8 shows the wrap: it gets 41, 1, 2, 3 and
    // 4.
    for (int j = 0; j < 5; ++j) n[j + 1] = static_cast<uint8_t>((5 * d + j) % 41 + 1);
    rows.push_back(Draw(n));
  }
  const ConjunctionFigures f = ComputeConjunctionFigures(FromRows(rows), 42, 2);
  EXPECT_EQ(f.drawn, 41);
  EXPECT_EQ(f.high, 5);
  EXPECT_EQ(f.low, 5);
  EXPECT_EQ(f.scale, 317);
  // With a range of 0 there is nothing to divide 317 by, and the scale is the full 317. The one
  // tick is then for low + 1 = 6, while all bars stay at the base row 356.
  EXPECT_EQ(f.ticks, (std::vector<ChartTick>{{6, 317, true}}));
  for (int n = 1; n <= 41; ++n) EXPECT_EQ(f.bar_tops[n], 356) << n;
}

// With a whole scale the accumulator gives heights k * scale: a tick for
// every multiple of step among them below 340, counted up to 360.
TEST(ConjunctionFiguresTest, TicksEveryStepBelow340) {
  const DrawHistory h = DrawHistory::BuiltIn();
  for (int tested = 1; tested <= 42; ++tested) {
    const ConjunctionFigures f = ComputeConjunctionFigures(h, tested, 1);
    std::vector<ChartTick> expected;
    for (int k = 1; k * f.scale < 360; ++k) {
      // The tick values, not k, are the multiples of step: with a low of 3 and a step of 4 the
      // first tick is the value 4, at k = 1.
      if ((f.low + k) % f.step == 0 && k * f.scale < 340)
        expected.push_back({f.low + k, k * f.scale, true});
    }
    EXPECT_EQ(f.ticks, expected) << tested;
  }
}

TEST(ConjunctionClickTest, ClicksOutsideTheChartAreForgotten) {
  struct Case {
    int x, y, stored;
  };
  // Each edge is tried with its last accepted pixel and the first one beyond it. Only x is stored;
  // y merely decides whether the click counts, and 1000 stands for no click.
  const Case cases[] = {{60, 200, 60},   {605, 200, 605},  {59, 200, 1000}, {606, 200, 1000},
                        {300, 30, 1000}, {300, 393, 1000}, {300, 31, 300},  {300, 392, 300},
                        {60, 31, 60},    {605, 392, 605},  {0, 0, 1000},    {637, 439, 1000}};
  for (const Case& c : cases) {
    EXPECT_EQ(ConjunctionClickFor({c.x, c.y}), c.stored) << c.x << "," << c.y;
  }
}

TEST(ConjunctionClickTest, EachNumberOwnsItsLabelAndBarColumns) {
  EXPECT_EQ(NumberAtConjunctionClick(60, 17), 1);
  EXPECT_EQ(NumberAtConjunctionClick(605, 17), 42);
  // Without a stored click the number already in force comes back, so a repaint keeps it.
  EXPECT_EQ(NumberAtConjunctionClick(kNoConjunctionClick, 17), 17);
  for (int x = 60; x <= 605; ++x) {
    const int n = NumberAtConjunctionClick(x, 17);
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 42);
    // Every number owns 13 columns without gaps: 1 has 60 to 72, 2 starts at 73, and 42 ends at 13
    // * 42 + 59 = 605, the last accepted x.
    EXPECT_GE(x, 13 * n + 47) << x;
    EXPECT_LE(x, 13 * n + 59) << x;
  }
  // The label (from 13n+50) and the bar (13n+53..13n+55) of every number.
  for (int n = 1; n <= 42; ++n) {
    // The number in force is given as 1 here, so for the other numbers falling back to it would
    // fail the check.
    for (int x : {13 * n + 50, 13 * n + 55}) EXPECT_EQ(NumberAtConjunctionClick(x, 1), n);
  }
}

TEST(ConjunctionPaintTest, TestedLabelYellowAndItsColumnEmpty) {
  const DrawHistory h = DrawHistory::BuiltIn();
  for (int tested : {1, 17, 42}) {
    const ConjunctionFigures f = ComputeConjunctionFigures(h, tested, 2);
    const Surface s = Render(f);
    const std::string label = RightAligned(tested, 2);
    EXPECT_TRUE(ShowsText(s, 13 * tested + 50, 363, label.substr(0, 1), kTestedNumberLabel));
    EXPECT_TRUE(ShowsText(s, 13 * tested + 50, 376, label.substr(1), kTestedNumberLabel));
    // Both 17 and 18 have 1 as their upper digit, so the check below needs no case for the tested
    // number.
    const int other = tested == 17 ? 18 : 17;
    EXPECT_TRUE(ShowsText(s, 13 * other + 50, 363, "1", kNumberLabels));
    EXPECT_EQ(CountColor(s, 13 * tested + 53, 5, 13 * tested + 55, 356, kBars), 0);
    EXPECT_EQ(CountColor(s, 13 * tested + 50, 363, 13 * tested + 55, 388, kNumberLabels), 0);
  }
}

TEST(ConjunctionPaintTest, BarsStubsAndGuides) {
  const DrawHistory h = DrawHistory::BuiltIn();
  for (int period = 1; period <= 5; ++period) {
    const ConjunctionFigures f = ComputeConjunctionFigures(h, 9, period);
    const Surface s = Render(f);
    for (int n = 1; n <= 42; ++n) {
      if (n == 9) continue;
      const int x = 13 * n + 54;
      // Bars grow upwards from row 355 by their distance from the low. With a low of 2 and a scale
      // of 39, a count of 5 tops at 355 - 117 = 238. A count equal to the low would give 355, and
      // the min with 354 leaves it a stub of three rows, 354 to 356.
      const int top = 355 - (f.counts[n] - f.low) * f.scale;
      SCOPED_TRACE("period " + std::to_string(period) + " number " + std::to_string(n));
      EXPECT_EQ(RowsOf(s, x, 5, 439, kBars), Span(std::min(top, 354), 356));
      if (f.counts[n] != f.low) {
        // The guide starts at x = 44, clear of the axis and its ticks.
        EXPECT_EQ(s.At(44, top), kGuideLines);
        EXPECT_EQ(s.At(45, top), kGuideLines);
        EXPECT_EQ(s.At(43, top), chart_colors::kBackground);
        EXPECT_NE(s.At(46, top), kGuideLines);
      }
    }
    for (const ChartTick& t : f.ticks) {
      EXPECT_TRUE(ShowsText(s, 8, 347 - t.height, RightAligned(t.value, 3), kTicks));
      EXPECT_EQ(CountColor(s, 36, 355 - t.height, 39, 355 - t.height, kTicks), 4);
    }
    // The label of the low stands on row 348, one lower than the 347 the tick formula would give
    // for height 0, so it needs its own check.
    EXPECT_TRUE(ShowsText(s, 8, 348, RightAligned(f.low, 3), kTicks));
  }
}

TEST(ConjunctionPaintTest, PeriodTitles) {
  const char* titles[] = {"",
                          "Past 2 Years - 208 Draws",
                          "Past Year - 104 Draws",
                          "Past 6 Months - 52 Draws",
                          "Past 3 Months - 26 Draws",
                          "Past 6 Weeks - 12 Draws"};
  const DrawHistory h = WithOlderDraws(RandomArchive(208, 2), 3);
  for (int period = 1; period <= 5; ++period) {
    const Surface s = Render(ComputeConjunctionFigures(h, 30, period));
    EXPECT_TRUE(ShowsText(s, 230, 5, titles[period], kPeriodTitle)) << period;
  }
}

TEST(ConjunctionWindowPaintTest, ShowsTheClickedNumbersChart) {
  testing::SystemFixture sys;
  sys.Press(1002);
  ASSERT_EQ(sys.state().WindowState, 3);
  EXPECT_EQ(sys.top()->client_surface().pixels(),
            Render(ComputeConjunctionFigures(sys.history, 1, 1)).pixels());
  sys.Press(720);
  // The x of 314 is the middle column of the bar of 20, and the 720 pressed before has set period
  // 4. The window must then match a direct rendering pixel for pixel.
  sys.ClientClick(13 * 20 + 54, 250);
  EXPECT_EQ(sys.top()->client_surface().pixels(),
            Render(ComputeConjunctionFigures(sys.history, 20, 4)).pixels());
}

}  // namespace
}  // namespace zentavo
