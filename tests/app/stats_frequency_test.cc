#include "statistics/stats_frequency.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "analyses/frequency_analyzer_figures.h"
#include "analyses/frequency_chart_figures.h"
#include "fair_history.h"
#include "statistics/stats_json.h"

namespace zentavo::statistics {
namespace {

using app_testing::FairArchive;
using app_testing::Record;

// Pearson's statistic by its second form, sum O^2/E - n, times (k-1)/(k-6).
double CorrectedPearson(const std::array<int, 43>& counts, int from, int to, int draws) {
  const int k = to - from + 1;
  const double expected = 6.0 * draws / k;
  double sum = 0;
  for (int n = from; n <= to; ++n) sum += counts[n] * static_cast<double>(counts[n]) / expected;
  return (sum - 6.0 * draws) * (k - 1) / (k - 6);
}

TEST(FrequencyStats, BuiltInPeriodsCountWhatTheAnalyzerCounts) {
  const DrawHistory history = DrawHistory::BuiltIn();
  const int draws[] = {0, 208, 104, 52, 26, 12};
  for (int period = 1; period <= 5; ++period) {
    SCOPED_TRACE(testing::Message() << "period " << period);
    const FrequencyStats s = ComputeFrequencyStats(history, period);
    const FrequencyFigures f = ComputeFrequencyFigures(history, period);
    EXPECT_EQ(s.draws_counted, draws[period]);
    EXPECT_EQ(s.left_out.Total(), 0);
    for (int n = 1; n <= 42; ++n) {
      EXPECT_EQ(s.counts[n], f.counts[n]) << n;
      EXPECT_DOUBLE_EQ(s.expected[n], draws[period] / 7.0) << n;
    }
    ASSERT_TRUE(s.test.has_value());
    EXPECT_EQ(s.test->degrees_of_freedom, 41);
    EXPECT_NEAR(s.test->statistic, CorrectedPearson(f.counts, 1, 42, draws[period]), 1e-9);
    std::vector<int> outside;
    for (int n = 1; n <= 42; ++n) {
      if (f.counts[n] < s.ranges[n].low || f.counts[n] > s.ranges[n].high) outside.push_back(n);
    }
    EXPECT_EQ(s.outside, outside);
    EXPECT_NEAR(s.expected_outside, 42 * s.ranges[1].chance_outside, 1e-12);
  }
}

TEST(FrequencyStats, DrawsWithoutTheirNumbersAreLeftOutAndSaidSo) {
  std::vector<DrawRecord> archive = FairArchive(7, 1380);
  archive[1379] = DrawRecord{};               // not held
  archive[1378] = Record(1, 2, 3, 4, 5, 44);  // a number outside the game
  archive[1300] = DrawRecord{};
  const DrawHistory history = DrawHistory::FromArchive(archive);
  const FrequencyStats s = ComputeFrequencyStats(history, 1);
  EXPECT_EQ(s.draws_counted, 205);
  EXPECT_EQ(s.left_out.not_held, 2);
  EXPECT_EQ(s.left_out.invalid, 1);
  int total = 0;
  for (int n = 1; n <= 42; ++n) total += s.counts[n];
  EXPECT_EQ(total, 6 * 205);
  EXPECT_DOUBLE_EQ(s.expected[1], 205 / 7.0);
}

TEST(FrequencyChartStats, EachGameIsMeasuredByItsOwnNumbers) {
  const DrawHistory history = DrawHistory::BuiltIn();
  const FrequencyStats s = ComputeFrequencyChartStats(history, 1379);
  // Four draws whose numbers are not held (539, 600, 736, 737) and the one
  // holding 44 (741).
  EXPECT_EQ(s.left_out.not_held, 4);
  EXPECT_EQ(s.left_out.invalid, 1);
  ASSERT_EQ(s.games.size(), 2u);
  EXPECT_EQ(s.games[0].numbers, 36);
  EXPECT_EQ(s.games[0].draws, 737);
  EXPECT_EQ(s.games[1].numbers, 42);
  EXPECT_EQ(s.games[1].draws, 638);
  EXPECT_NEAR(s.expected[1], 737 / 6.0 + 638 / 7.0, 1e-9);
  EXPECT_NEAR(s.expected[40], 638 / 7.0, 1e-9);
  ASSERT_TRUE(s.test.has_value());
  EXPECT_EQ(s.test->degrees_of_freedom, 35 + 41);
  EXPECT_NEAR(s.test->statistic, s.games[0].test->statistic + s.games[1].test->statistic, 1e-9);

  // The counts are the chart's, less the five real numbers of draw 741.
  const FrequencyChartFigures f = ComputeFrequencyChartFigures(history, 1379);
  for (int n = 1; n <= 42; ++n) {
    const int in_741 = history.Archive(741).Contains(n) ? 1 : 0;
    EXPECT_EQ(s.counts[n], f.counts[n] - in_741) << n;
  }

  // Before draw 741 only the 36-number game counts; 37..42 cannot be drawn.
  const FrequencyStats early = ComputeFrequencyChartStats(history, 100);
  ASSERT_EQ(early.games.size(), 1u);
  EXPECT_EQ(early.test->degrees_of_freedom, 35);
  EXPECT_EQ(early.ranges[40].high, 0);
  EXPECT_TRUE(std::find(early.outside.begin(), early.outside.end(), 40) == early.outside.end());
}

// Over many fair histories a p-value must fall evenly in [0, 1], and the
// numbers outside their ranges must average what the ranges promise.
struct Spread {
  int below_005 = 0;
  std::array<int, 10> deciles{};
  double outside_total = 0;
  double expected_outside = 0;
};

template <typename Compute>
Spread SpreadOver(int histories, Compute compute) {
  Spread spread;
  for (int seed = 1; seed <= histories; ++seed) {
    const DrawHistory history = DrawHistory::FromArchive(FairArchive(seed, 1380));
    const FrequencyStats s = compute(history);
    const double p = s.test->p_value;
    if (p < 0.05) ++spread.below_005;
    ++spread.deciles[std::min(9, static_cast<int>(p * 10))];
    spread.outside_total += s.outside.size();
    spread.expected_outside = s.expected_outside;
  }
  return spread;
}

void ExpectEven(const Spread& spread, int histories) {
  // 5% of 1000 is 50 with a standard deviation near 7; a tenth is 100 with
  // one near 9.5. The bounds lie four deviations out.
  EXPECT_GE(spread.below_005, 22);
  EXPECT_LE(spread.below_005, 78);
  for (int d = 0; d < 10; ++d) {
    EXPECT_GE(spread.deciles[d], 62) << "decile " << d;
    EXPECT_LE(spread.deciles[d], 138) << "decile " << d;
  }
  EXPECT_NEAR(spread.outside_total / histories, spread.expected_outside, 0.2);
}

TEST(FrequencyStatsSimulation, PValuesOfFairHistoriesAreSpreadEvenly) {
  constexpr int kHistories = 1000;
  ExpectEven(
      SpreadOver(kHistories, [](const DrawHistory& h) { return ComputeFrequencyStats(h, 1); }),
      kHistories);
}

TEST(FrequencyStatsSimulation, ChartPValuesOverBothGamesAreSpreadEvenly) {
  constexpr int kHistories = 1000;
  ExpectEven(SpreadOver(kHistories,
                        [](const DrawHistory& h) { return ComputeFrequencyChartStats(h, 1379); }),
             kHistories);
}

TEST(FrequencyChartStats, NoTestBelowOneAndAHalfExpectedPerNumber) {
  const DrawHistory history = DrawHistory::BuiltIn();
  // Six numbers of 36 a draw: 9 draws give the 1.5 expected a test needs.
  for (int draw = 0; draw <= 8; ++draw) {
    SCOPED_TRACE(testing::Message() << "draw " << draw);
    const FrequencyStats s = ComputeFrequencyChartStats(history, draw);
    ASSERT_EQ(s.games.size(), 1u);
    EXPECT_NEAR(s.games[0].expected, (draw + 1) / 6.0, 1e-12);
    EXPECT_EQ(s.test.has_value(), draw == 8);
    EXPECT_EQ(s.games[0].test.has_value(), draw == 8);
  }
  // Draw 741 is left out, so the 42-number game reaches 11 draws, 1.57
  // expected, at draw 752; before it the 36-number game is tested alone.
  const FrequencyStats before = ComputeFrequencyChartStats(history, 751);
  ASSERT_EQ(before.games.size(), 2u);
  EXPECT_EQ(before.games[1].draws, 10);
  EXPECT_FALSE(before.games[1].test.has_value());
  ASSERT_TRUE(before.test.has_value());
  EXPECT_EQ(before.test->degrees_of_freedom, 35);
  EXPECT_EQ(before.test->statistic, before.games[0].test->statistic);
  JsonWriter writer;
  WriteFrequencyStats(writer, before);
  const std::string& json = writer.Text();
  EXPECT_NE(json.find("{\"numbers\": 42, \"draws\": 10, \"expected_per_number\": "
                      "1.4285714285714286, \"chi_square\": null, \"degrees_of_freedom\": 0, "
                      "\"p_value\": null}"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"minimum_expected_for_test\": 1.5"), std::string::npos);
  const FrequencyStats from = ComputeFrequencyChartStats(history, 752);
  ASSERT_TRUE(from.games[1].test.has_value());
  EXPECT_EQ(from.test->degrees_of_freedom, 76);

  // Six weeks with three draws not held: 9 draws of 6 of 42, 1.29 expected.
  std::vector<DrawRecord> archive = FairArchive(3, 1380);
  for (int i : {1370, 1374, 1379}) archive[i] = DrawRecord{};
  const FrequencyStats short_period = ComputeFrequencyStats(DrawHistory::FromArchive(archive), 5);
  EXPECT_EQ(short_period.draws_counted, 9);
  EXPECT_FALSE(short_period.test.has_value());
}

// p <= 0.05 among the tests of fair histories where a test is just made:
// charts of 9 to 30 draws of 6 of 36, and the 12 and 26 draws of 6 of 42
// of the two shortest periods.
TEST(FrequencyStatsSimulation, SmallCountsRejectFairHistoriesAboutOneTimeInTwenty) {
  struct Rate {
    int printed = 0;
    int below = 0;
    void Add(const FrequencyStats& s) {
      ASSERT_TRUE(s.test.has_value());
      ++printed;
      if (s.test->p_value <= 0.05) ++below;
    }
    double Share() const { return static_cast<double>(below) / printed; }
  };
  Rate chart, periods;
  for (int draw : {8, 9, 10, 11, 12, 14, 17, 20, 25, 30}) {
    for (int seed = 1; seed <= 400; ++seed) {
      const DrawHistory h = DrawHistory::FromArchive(FairArchive(1000 * draw + seed, 208));
      chart.Add(ComputeFrequencyChartStats(h, draw));
    }
  }
  for (int seed = 1; seed <= 2000; ++seed) {
    const DrawHistory h = DrawHistory::FromArchive(FairArchive(900000 + seed, 1380));
    periods.Add(ComputeFrequencyStats(h, 4 + seed % 2));
  }
  for (const Rate* rate : {&chart, &periods}) {
    EXPECT_GE(rate->Share(), 0.03) << rate->below << " of " << rate->printed;
    EXPECT_LE(rate->Share(), 0.07) << rate->below << " of " << rate->printed;
  }
}

}  // namespace
}  // namespace zentavo::statistics
