/*
 * Checks the trend graph in two stages: the figures computed from a draw history, then the pixels
 * painted from them. The figures tests compare spans, dates and line points with literals or with
 * values worked out here from the archive. The paint tests pass computed figures to Painted, which
 * draws them on an off-screen surface, and then probe pixels and text positions. They use one
 * shared built-in history, or made-up archives whose line runs far past the surface.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "analyses/chart_colors.h"
#include "analyses/trend_graph_figures.h"
#include "analyses/trend_graph_paint.h"
#include "chart_common_fixtures.h"
#include "history/draw_dates.h"
#include "history/draw_history.h"
#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/surface.h"

namespace zentavo {
namespace {

const DrawHistory& BuiltIn() {
  static const DrawHistory history = DrawHistory::BuiltIn();
  return history;
}

// After k draws the line stands k pixels right of x = 7 and, with h of them
// holding the number, 6h - (k - h) = 7h - k pixels above y = 220.
std::vector<Point> ExpectedPoints(const DrawHistory& history, int first, int count, int number) {
  // The start point comes before any draw, so count draws give count + 1 points.
  std::vector<Point> points{{7, 220}};
  int hits = 0;
  for (int k = 1; k <= count; ++k) {
    hits += history.Archive(first + k - 1).Contains(number) ? 1 : 0;
    // With one hit in three draws the third point is (10, 216): 220 + 3 - 7, four pixels above the
    // start.
    points.push_back({7 + k, 220 + k - 7 * hits});
  }
  return points;
}

// span counts the draws from draw to the end and is not capped; drawn is capped at 600, and last
// is the index of the final draw on the line.
struct SpanCase {
  int draw;
  int span;
  int last;
  const char* span_text;
  int drawn;  // draws on the line
};

TEST(TrendGraphFigures, SpanLastAndLineFromEachEnd) {
  // Starts 779 and 780 straddle the cap: 1380 - 779 = 601, so the line stops at 1378 and leaves
  // out draw 1379, while 1380 - 780 = 600 just reaches it.
  const SpanCase cases[] = {
      {0, 1380, 599, "600  Draws", 600},   {779, 601, 1378, "600  Draws", 600},
      {780, 600, 1379, "600  Draws", 600}, {1378, 2, 1379, "2  Draws", 2},
      {1379, 1, 1379, "1 Draw", 1},        {1000, 380, 1379, "380  Draws", 380},
  };
  for (const SpanCase& c : cases) {
    for (int number : {1, 7, 25, 37, 42}) {
      const TrendGraphFigures f = ComputeTrendGraphFigures(BuiltIn(), c.draw, 1380, number);
      EXPECT_EQ(f.span, c.span) << c.draw;
      EXPECT_EQ(f.last, c.last) << c.draw;
      EXPECT_EQ(f.span_text, c.span_text) << c.draw;
      EXPECT_EQ(f.points, ExpectedPoints(BuiltIn(), c.draw, c.drawn, number))
          << c.draw << " number " << number;
      EXPECT_EQ(f.points.back().x, 7 + c.drawn);
    }
  }
}

TEST(TrendGraphFigures, EndDateHasTwoSpacesAfterTheWeekday) {
  EXPECT_EQ(ComputeTrendGraphFigures(BuiltIn(), 0, 1380, 1).end_date_text,
            "Wednesday  September  6, 1989");
  const std::string newest = ComputeTrendGraphFigures(BuiltIn(), 1379, 1380, 1).end_date_text;
  EXPECT_EQ(newest, "Wednesday  February 26, 1997");
  EXPECT_EQ(newest.size(), 28u);
  // Every end date is the draw's own date text with the weekday's space doubled.
  for (int draw : {0, 62, 63, 500, 779, 780, 1200}) {
    const TrendGraphFigures f = ComputeTrendGraphFigures(BuiltIn(), draw, 1380, 1);
    DrawDateTexts texts;
    UpdateDrawDateTexts(f.last, texts);
    std::string doubled = texts.DrawDateText;
    // Only the first space is doubled, so a day already padded, as in "September  6", keeps its
    // own two spaces.
    doubled.insert(doubled.find(' '), " ");
    EXPECT_EQ(f.end_date_text, doubled) << draw;
  }
}

// The text function takes the uncapped span and caps it itself; the singular form has one space,
// not two.
TEST(TrendGraphFigures, SpanTexts) {
  EXPECT_EQ(TrendSpanText(1380), "600  Draws");
  EXPECT_EQ(TrendSpanText(601), "600  Draws");
  EXPECT_EQ(TrendSpanText(600), "600  Draws");
  EXPECT_EQ(TrendSpanText(599), "599  Draws");
  EXPECT_EQ(TrendSpanText(2), "2  Draws");
  EXPECT_EQ(TrendSpanText(1), "1 Draw");
}

TEST(TrendGraphFigures, MissingDrawsLowerTheLine) {
  for (int missing : {539, 600, 736, 737}) {
    const TrendGraphFigures f = ComputeTrendGraphFigures(BuiltIn(), missing, 1380, 1);
    // Point 0 is the fixed start, so point 1 shows the first draw: without the number it goes one
    // pixel down, 220 to 221.
    EXPECT_EQ(f.points[1].x, 8);
    EXPECT_EQ(f.points[1].y, 221) << missing;
  }
}

TEST(TrendGraphFigures, DrawsPastTheSelectableCountAreLeftOut) {
  // The selectable count, not the archive, ends the line.
  const TrendGraphFigures f = ComputeTrendGraphFigures(BuiltIn(), 1300, 1350, 5);
  // 1350 - 1300 = 50 draws, which makes 51 points with the start.
  EXPECT_EQ(f.span, 50);
  EXPECT_EQ(f.last, 1349);
  EXPECT_EQ(f.points.size(), 51u);
}

// 700 draws, none of which holds 42.
DrawHistory HistoryWithout42() {
  return DrawHistory::FromArchive(std::vector<DrawRecord>(700, DrawRecord{{1, 2, 3, 4, 5, 6}}));
}

TEST(TrendGraphFigures, NumberNeverDrawnFallsToEightHundredTwenty) {
  const DrawHistory history = HistoryWithout42();
  const TrendGraphFigures f = ComputeTrendGraphFigures(history, 0, 700, 42);
  // The 700 draws are cut to 600, so the line ends at x = 7 + 600 and y = 220 + 600.
  ASSERT_EQ(f.points.size(), 601u);
  EXPECT_EQ(f.points.back().x, 607);
  EXPECT_EQ(f.points.back().y, 820);
}

// --- Pixels ---------------------------------------------------------------

using chart_testing::ShowsText;
using namespace chart_colors::trend_graph;

Surface Painted(const TrendGraphFigures& f, const std::string& start) {
  Surface s(638, 440);
  Canvas c(s, s.Bounds());
  PaintTrendGraph(c, f, start);
  return s;
}

TEST(TrendGraphPaint, TextsAndGrid) {
  DrawDateTexts texts;
  UpdateDrawDateTexts(0, texts);
  TrendGraphFigures f = ComputeTrendGraphFigures(BuiltIn(), 0, 1380, 7);
  f.points.clear();  // the line would cross the probes of the grid
  const Surface s = Painted(f, texts.DrawDateText);
  EXPECT_TRUE(ShowsText(s, 10, 5, "600  Draws", kSpanAndDates));
  EXPECT_TRUE(ShowsText(s, 94, 5, "From:", kCaptions));
  EXPECT_TRUE(ShowsText(s, 111, 20, "To:", kCaptions));
  EXPECT_TRUE(ShowsText(s, 140, 5, "Saturday May  7, 1983", kSpanAndDates));
  EXPECT_TRUE(ShowsText(s, 140, 20, "Wednesday  September  6, 1989", kSpanAndDates));
  EXPECT_TRUE(ShowsText(s, 500, 5, "Tested Number:", kCaptions));
  EXPECT_TRUE(ShowsText(s, 610, 5, " 7", kTestedNumber));
  EXPECT_TRUE(ShowsText(s, 624, 212, "0", kGridLabels));
  // Rows are 18 pixels apart and a label's y is 8 less than its line's: "+ 1" at 194 belongs to
  // the line at 202.
  EXPECT_TRUE(ShowsText(s, 613, 212 - 18, "+ 1", kGridLabels));
  EXPECT_TRUE(ShowsText(s, 616, 212 + 18 * 9, "- 9", kGridLabels));
  // Centre line solid blue; grid lines dotted yellow from x = 8.
  EXPECT_EQ(s.At(609, 220), kCentreLine);
  // The probes fit dots of two pixels on and two off counted from x = 8: 608 and 609 fall on a
  // dot, 610 and 606 in gaps.
  EXPECT_EQ(s.At(608, 220 + 18), kGridLines);
  EXPECT_EQ(s.At(609, 220 + 18), kGridLines);
  EXPECT_EQ(s.At(610, 220 + 18), chart_colors::kBackground);
  EXPECT_EQ(s.At(606, 220 - 18 * 9), chart_colors::kBackground);
  // Frame.
  EXPECT_EQ(s.At(1, 300), chart_colors::kFrame);
  EXPECT_EQ(s.At(636, 300), chart_colors::kFrame);
}

TEST(TrendGraphPaint, LineStartsAtTheCentreAndFollowsThePoints) {
  const TrendGraphFigures f = ComputeTrendGraphFigures(BuiltIn(), 1000, 1380, 7);
  const Surface s = Painted(f, "");
  for (size_t i = 1; i < f.points.size(); i += 37) {
    const Point p = f.points[i];
    // Points outside this band are skipped, which also keeps the probe within the surface's 440
    // rows.
    if (p.y >= 40 && p.y < 400) {
      EXPECT_EQ(s.At(p.x, p.y), kTrendLine) << p.x;
    }
  }
  EXPECT_EQ(s.At(7, 220), kTrendLine);
}

TEST(TrendGraphPaint, LineLeavingTheClientAreaIsClippedNotWrapped) {
  const DrawHistory falling = HistoryWithout42();
  const Surface low = Painted(ComputeTrendGraphFigures(falling, 0, 700, 42), "");
  // Falling one pixel per draw: it passes y = 430 at x = 217 and then runs
  // below the canvas; nothing of it may reappear anywhere else.
  EXPECT_EQ(low.At(100, 313), kTrendLine);
  // A line wrapped by the surface height would show here: at x = 250 its y is 463, which would
  // come back as 23. ASSERT stops at the first such pixel instead of reporting thousands.
  for (int y = 5; y < 300; ++y)
    for (int x = 250; x < 630; ++x) ASSERT_NE(low.At(x, y), kTrendLine) << x << "," << y;

  std::vector<DrawRecord> always(700, DrawRecord{{1, 2, 3, 4, 5, 42}});
  const DrawHistory rising = DrawHistory::FromArchive(std::move(always));
  const TrendGraphFigures up = ComputeTrendGraphFigures(rising, 0, 700, 42);
  EXPECT_EQ(up.points.back().y, 220 - 6 * 600);
  const Surface high = Painted(up, "");
  // x = 20 is 13 draws in, each hit lifting the line six pixels, so y is 142.
  EXPECT_EQ(high.At(20, 220 - 6 * 13), kTrendLine);
  // A rising line has no place below its start at 220. It passes the top edge at x = 44, where y =
  // -2 would wrap to 438 and the next point to 432.
  for (int y = 230; y < 435; ++y)
    for (int x = 5; x < 630; ++x) ASSERT_NE(high.At(x, y), kTrendLine) << x << "," << y;
}

}  // namespace
}  // namespace zentavo
