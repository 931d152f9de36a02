#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "analyses/chart_colors.h"
#include "analyses/frequency_chart_figures.h"
#include "analyses/frequency_chart_paint.h"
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

// Counted another way: for each number, the draws that hold it.
std::array<int, 43> DrawsHolding(const DrawHistory& history, int last) {
  std::array<int, 43> counts{};
  for (int n = 1; n <= 42; ++n)
    for (int i = 0; i <= last; ++i) counts[n] += history.Archive(i).Contains(n) ? 1 : 0;
  return counts;
}

TEST(FrequencyChartFigures, CountsRangeAndScaleMatchBruteForceForEveryDraw) {
  for (int draw = 0; draw < BuiltIn().DrawCount(); ++draw) {
    const FrequencyChartFigures f = ComputeFrequencyChartFigures(BuiltIn(), draw);
    const std::array<int, 43> expected = DrawsHolding(BuiltIn(), draw);
    for (int n = 1; n <= 42; ++n)
      ASSERT_EQ(f.counts[n], expected[n]) << "draw " << draw << " n " << n;
    const int high = std::max(1, *std::max_element(expected.begin() + 1, expected.end()));
    const int low = *std::min_element(expected.begin() + 1, expected.end());
    ASSERT_EQ(f.high, high) << draw;
    ASSERT_EQ(f.low, low) << draw;
    ASSERT_NE(high, low) << "the built-in history never has all counts equal";
    ASSERT_DOUBLE_EQ(f.scale, std::max(0.1, 331.0 / (high - low))) << draw;
    // The step keeps labelled ticks at least 16 pixels apart.
    ASSERT_GE(f.step * f.scale, 16.0) << draw;
    ASSERT_LT((f.step - 1) * f.scale, 16.0 + 1e-9) << draw;
  }
}

TEST(FrequencyChartFigures, TicksAndBarsFollowTheScale) {
  for (int draw : {0, 1, 61, 62, 300, 740, 741, 1000, 1379}) {
    const FrequencyChartFigures f = ComputeFrequencyChartFigures(BuiltIn(), draw);
    ASSERT_FALSE(f.ticks.empty()) << draw;
    for (size_t k = 0; k < f.ticks.size(); ++k) {
      const ChartTick& t = f.ticks[k];
      // Tick k + 1 stands for low + k + 1 at about (k + 1) * scale pixels.
      EXPECT_EQ(t.value, f.low + static_cast<int>(k) + 1) << draw;
      EXPECT_NEAR(t.height, (k + 1) * f.scale, 1.0 + 1e-6) << draw;
      EXPECT_LT(t.height, 335) << draw;
      EXPECT_EQ(t.labelled, t.value % f.step == 0) << draw;
    }
    // No tick is left out below 335 pixels.
    EXPECT_GE((f.ticks.size() + 1) * f.scale, 334.0) << draw;
    for (int n = 1; n <= 42; ++n) {
      const double rise = (f.counts[n] - f.low) * f.scale;
      if (f.counts[n] == f.low) {
        EXPECT_EQ(f.bar_tops[n], 356) << draw << " n " << n;
      } else {
        // The rise is truncated, so the top lies up to a pixel below 355 - rise.
        EXPECT_GE(f.bar_tops[n], 355 - rise - 1e-6) << draw << " n " << n;
        EXPECT_LT(f.bar_tops[n], 355 - rise + 1.0) << draw << " n " << n;
      }
    }
    // The most drawn number reaches the top of the chart, give or take the
    // rounding of a real scale.
    EXPECT_NEAR(*std::min_element(f.bar_tops.begin() + 1, f.bar_tops.end()), 355 - 331, 1) << draw;
  }
}

TEST(FrequencyChartFigures, FirstDrawAlone) {
  const FrequencyChartFigures f = ComputeFrequencyChartFigures(BuiltIn(), 0);
  const std::vector<int> drawn{1, 3, 5, 12, 25, 31};
  for (int n = 1; n <= 42; ++n) {
    const bool is_drawn = std::count(drawn.begin(), drawn.end(), n) == 1;
    EXPECT_EQ(f.counts[n], is_drawn ? 1 : 0) << n;
    EXPECT_EQ(f.bar_tops[n], is_drawn ? 24 : 356) << n;
  }
  EXPECT_EQ(f.high, 1);
  EXPECT_EQ(f.low, 0);
  EXPECT_EQ(f.scale, 331.0);
  EXPECT_EQ(f.step, 1);
  ASSERT_EQ(f.ticks.size(), 1u);
  EXPECT_EQ(f.ticks[0].height, 331);
  EXPECT_EQ(f.ticks[0].value, 1);
  EXPECT_TRUE(f.ticks[0].labelled);
}

TEST(FrequencyChartFigures, ThirtySixNumberEraLeavesTheHighNumbersAtZero) {
  for (int draw : {0, 100, 539, 740}) {
    const FrequencyChartFigures f = ComputeFrequencyChartFigures(BuiltIn(), draw);
    EXPECT_EQ(f.low, 0) << draw;
    for (int n = 37; n <= 42; ++n) {
      EXPECT_EQ(f.counts[n], 0) << draw << " n " << n;
      EXPECT_EQ(f.bar_tops[n], 356) << draw << " n " << n;
    }
  }
  const FrequencyChartFigures after = ComputeFrequencyChartFigures(BuiltIn(), 1379);
  for (int n = 37; n <= 42; ++n) EXPECT_GT(after.counts[n], 0) << n;
}

int Total(const FrequencyChartFigures& f) {
  int total = 0;
  for (int n = 1; n <= 42; ++n) total += f.counts[n];
  return total;
}

TEST(FrequencyChartFigures, MissingDrawsAndTheStrayValueCountNothing) {
  for (int missing : {539, 600, 736, 737}) {
    ASSERT_FALSE(BuiltIn().Archive(missing).Held()) << missing;
    EXPECT_EQ(Total(ComputeFrequencyChartFigures(BuiltIn(), missing)),
              Total(ComputeFrequencyChartFigures(BuiltIn(), missing - 1)))
        << missing;
  }
  // Every held draw adds six, except the one that holds a value above 42.
  int held = 0;
  int stray = 0;
  for (int i = 0; i < BuiltIn().DrawCount(); ++i) {
    held += BuiltIn().Archive(i).Held() ? 1 : 0;
    for (uint8_t v : BuiltIn().Archive(i).numbers) stray += v > 42 ? 1 : 0;
  }
  EXPECT_EQ(stray, 1);
  EXPECT_EQ(Total(ComputeFrequencyChartFigures(BuiltIn(), 1379)), 6 * held - stray);
}

// 210 draws in which every seven draws hold each number exactly once.
DrawHistory EvenHistory() {
  std::vector<DrawRecord> archive;
  for (int i = 0; i < 210; ++i) {
    DrawRecord r;
    for (int k = 0; k < 6; ++k) r.numbers[k] = static_cast<uint8_t>(6 * (i % 7) + k + 1);
    archive.push_back(r);
  }
  return DrawHistory::FromArchive(std::move(archive));
}

TEST(FrequencyChartFigures, EqualCountsTakeTheFullHeightAsScale) {
  const DrawHistory history = EvenHistory();
  const FrequencyChartFigures f = ComputeFrequencyChartFigures(history, 13);
  EXPECT_EQ(f.high, 2);
  EXPECT_EQ(f.low, 2);
  EXPECT_EQ(f.scale, 331.0);
  EXPECT_EQ(f.step, 1);
  ASSERT_EQ(f.ticks.size(), 1u);
  EXPECT_EQ(f.ticks[0].value, 3);
  for (int n = 1; n <= 42; ++n) EXPECT_EQ(f.bar_tops[n], 356) << n;
}

TEST(FrequencyChartFigures, WideRangesStopAtTheSmallestScale) {
  // 3500 draws of 1..6 and none of the rest: a range of 3500 counts.
  std::vector<DrawRecord> archive(3500, DrawRecord{{1, 2, 3, 4, 5, 6}});
  const DrawHistory history = DrawHistory::FromArchive(std::move(archive));
  const FrequencyChartFigures f = ComputeFrequencyChartFigures(history, 3499);
  EXPECT_EQ(f.scale, 0.1);
  EXPECT_EQ(f.step, 161);
  EXPECT_NEAR(f.bar_tops[1], 355 - 350, 1);
  EXPECT_EQ(f.bar_tops[7], 356);
  // Ten ticks share each height; one value in 161 is labelled.
  ASSERT_GE(f.ticks.size(), 3340u);
  int labelled = 0;
  for (const ChartTick& t : f.ticks) {
    EXPECT_LT(t.height, 335);
    labelled += t.labelled ? 1 : 0;
  }
  EXPECT_EQ(labelled, static_cast<int>(f.ticks.size()) / 161);
}

// --- Pixels ---------------------------------------------------------------

Surface Painted(const FrequencyChartFigures& f, const std::string& end_text) {
  Surface s(638, 440);
  Canvas c(s, s.Bounds());
  PaintFrequencyChart(c, f, end_text);
  return s;
}

using chart_testing::ShowsText;
using namespace chart_colors::frequency_chart;

TEST(FrequencyChartPaint, FirstDrawChart) {
  DrawDateTexts texts;
  UpdateDrawDateTexts(0, texts);
  const Surface s = Painted(ComputeFrequencyChartFigures(BuiltIn(), 0), texts.DrawDateCountText);
  // Bar of number 1 at x = 67 up to y = 24; number 2 a stub at x = 80.
  EXPECT_EQ(s.At(67, 24), kBars);
  EXPECT_EQ(s.At(67, 200), kBars);
  EXPECT_NE(s.At(67, 23), kBars);
  EXPECT_EQ(s.At(80, 355), kBars);
  EXPECT_EQ(s.At(80, 353), chart_colors::kBackground);
  // The guide of number 31 runs left from its bar at y = 24, dotted.
  EXPECT_EQ(s.At(49, 24), kGuideLines);
  EXPECT_EQ(s.At(51, 24), chart_colors::kBackground);
  // One long tick at height 331 labelled 1, and the baseline label 0.
  EXPECT_EQ(s.At(35, 24), kTicks);
  EXPECT_TRUE(ShowsText(s, 3, 16, "   1", kTicks));
  EXPECT_TRUE(ShowsText(s, 3, 355, "   0", kTicks));
  // The span below the chart.
  EXPECT_TRUE(ShowsText(s, 5, 395, "From:", kTitles));
  EXPECT_TRUE(ShowsText(s, 22, 415, "To:", kTitles));
  EXPECT_TRUE(ShowsText(s, 51, 395, "Saturday May 7, 1983", kDates));
  EXPECT_TRUE(ShowsText(s, 51, 415, texts.DrawDateCountText, kDates));
  EXPECT_EQ(texts.DrawDateCountText.substr(texts.DrawDateCountText.size() - 9), " (1 Draw)");
  // Number labels written downwards: "4" and "2" of 42 at x = 596.
  EXPECT_TRUE(ShowsText(s, 596, 363, "4", kNumberLabels));
  EXPECT_TRUE(ShowsText(s, 596, 376, "2", kNumberLabels));
  EXPECT_TRUE(ShowsText(s, 63, 363, " ", kNumberLabels));
  EXPECT_TRUE(ShowsText(s, 63, 376, "1", kNumberLabels));
}

TEST(FrequencyChartPaint, HighNumbersOfTheEarlyEraAreStubsWithoutGuides) {
  const FrequencyChartFigures f = ComputeFrequencyChartFigures(BuiltIn(), 740);
  const Surface s = Painted(f, "");
  for (int n = 37; n <= 42; ++n) {
    const int x = 13 * n + 54;
    EXPECT_EQ(s.At(x, 355), kBars) << n;
    EXPECT_EQ(s.At(x, 353), chart_colors::kBackground) << n;
  }
  // Guides stop at the bar that draws them: nothing magenta right of 36.
  for (int y = 5; y < 355; ++y)
    for (int x = 13 * 36 + 56; x < 630; ++x) ASSERT_NE(s.At(x, y), kGuideLines) << x << "," << y;
}

TEST(FrequencyChartPaint, EveryBarTopLandsOnItsPixel) {
  const FrequencyChartFigures f = ComputeFrequencyChartFigures(BuiltIn(), 1379);
  const Surface s = Painted(f, "");
  for (int n = 1; n <= 42; ++n) {
    const int x = 13 * n + 54;
    // A stub is the 3-pixel pen stamped once, at 355.
    const int top = f.bar_tops[n] == 356 ? 354 : f.bar_tops[n];
    EXPECT_EQ(s.At(x, top), kBars) << n;
    EXPECT_NE(s.At(x, top - 1), kBars) << n;
  }
}

}  // namespace
}  // namespace zentavo
