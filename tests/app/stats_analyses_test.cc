// Statistics of the skipping table, the overdue chart, the conjunction and
// the regression analyzer, against the figures they stand beside and
// against second formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analyses/conjunction_analyzer_figures.h"
#include "analyses/regression_analyzer_figures.h"
#include "analyses/skipping_habit_figures.h"
#include "fair_history.h"
#include "statistics/stats_conjunction.h"
#include "statistics/stats_overdue.h"
#include "statistics/stats_regression.h"
#include "statistics/stats_skipping.h"

namespace zentavo::statistics {
namespace {

using app_testing::FairArchive;
using app_testing::Record;

// Recomputes the table from the statistics for each number and period: the ended gaps come from
// observed, the gap still running is added by hand, and the sum must equal the histogram counter
// by counter.
TEST(SkippingStats, BuiltInGapsAreTheTableLessItsOpenGap) {
  // No gap of a recent period reaches back to a draw left out, so the
  // table's histogram is the ended gaps plus the open one.
  const DrawHistory history = DrawHistory::BuiltIn();
  for (int period = 1; period <= 5; ++period) {
    for (int n = 1; n <= 42; ++n) {
      SCOPED_TRACE(testing::Message() << "period " << period << ", number " << n);
      const SkippingStats s = ComputeSkippingStats(history, n, period);
      const SkippingFigures f = ComputeSkippingFigures(history, n, period);
      EXPECT_EQ(s.open_gap, f.open_gap);
      std::array<int, kSkipCounters> table = s.observed;
      // The cap puts a gap longer than kLongGapCounter into that counter instead of past the end
      // of the array; an open gap of 3 adds one to table[3]. With no open gap the histogram is
      // compared as it stands.
      if (s.open_gap) ++table[std::min(*s.open_gap, kLongGapCounter)];
      EXPECT_EQ(table, f.SkipHistogram);
    }
  }
}

// Number 7 comes up only in draws 1300 and 1310, so two gaps end, one at each drawing. Draws 1301
// to 1309 lie between them, and 1305 is blank.
TEST(SkippingStats, ADrawWithoutItsNumbersDoesNotLengthenAGap) {
  std::vector<DrawRecord> archive(1380, Record(1, 2, 3, 4, 5, 6));
  archive[1300] = Record(7, 8, 9, 10, 11, 12);
  for (int i = 1301; i < 1310; ++i) archive[i] = Record(1, 2, 3, 4, 5, 6);
  archive[1305] = DrawRecord{};
  archive[1310] = Record(7, 8, 9, 10, 11, 12);
  const DrawHistory history = DrawHistory::FromArchive(archive);
  const SkippingStats s = ComputeSkippingStats(history, 7, 1);
  EXPECT_EQ(s.gaps, 2);
  // A draw whose numbers are unknown cannot be said to have missed 7, so the statistics count 8 of
  // the nine draws, while the table beside them counts all nine, which is why the next check looks
  // at counter 9.
  EXPECT_EQ(s.observed[8], 1);  // nine draws between, one of them unknown
  EXPECT_EQ(ComputeSkippingFigures(history, 7, 1).SkipHistogram[9], 1);
  EXPECT_EQ(s.left_out.not_held, 1);
  // The draws after 1310 run from 1311 to 1379, which makes 69.
  EXPECT_EQ(s.open_gap, 1379 - 1310);
}

// A gap of g draws has the chance 1/7 * (6/7)^g: g misses, then a hit. For g = 3 that is 1/7 *
// 216/343, the figure checked below.
TEST(SkippingStats, ExpectedCountsFollowTheGeometricLaw) {
  const SkippingStats s = ComputeSkippingStats(DrawHistory::BuiltIn(), 7, 6);
  double total = 0;
  for (double e : s.expected) total += e;
  // The chances of all lengths sum to one, so the expected counts must add up to the number of
  // gaps, with nothing lost for the longest ones.
  EXPECT_NEAR(total, s.gaps, 1e-9);
  EXPECT_NEAR(s.expected[0], s.gaps / 7.0, 1e-12);
  EXPECT_NEAR(s.expected[3], s.gaps / 7.0 * 216.0 / 343.0, 1e-12);
  ASSERT_TRUE(s.test.has_value());
  int observed = 0;
  double statistic = 0;
  for (const GapGroup& g : s.groups) {
    observed += g.observed;
    statistic += (g.observed - g.expected) * (g.observed - g.expected) / g.expected;
  }
  EXPECT_EQ(observed, s.gaps);
  EXPECT_NEAR(s.test->statistic, statistic, 1e-9);
  // One degree of freedom goes because the expected counts are scaled to the observed number of
  // gaps; the chance 1/7 is given, not estimated, and costs none.
  EXPECT_EQ(s.test->degrees_of_freedom, static_cast<int>(s.groups.size()) - 1);
}

// The groups must form a partition of the lengths 0, 1, 2 and so on: the first starts at 0, each
// next one starts right after the end of the one before, and the last has no end.
TEST(PoolGapLengths, GroupsCoverEveryLengthOnceWithFiveExpectedOrMore) {
  for (double total : {5.0, 6.0, 10.0, 30.0, 36.0, 84.0, 500.0, 5000.0}) {
    SCOPED_TRACE(testing::Message() << total << " gaps");
    const std::vector<GapGroup> groups = PoolGapLengths(total);
    ASSERT_FALSE(groups.empty());
    int next = 0;
    double sum = 0;
    for (size_t i = 0; i < groups.size(); ++i) {
      EXPECT_EQ(groups[i].first, next);
      EXPECT_GE(groups[i].expected, 5 - 1e-9);
      // Each group's expectation by a direct sum of its lengths' chances.
      double direct = 0;
      // The open last group is summed up to 100000, which stands for infinity here: (6/7)^g has
      // long since vanished in a double by then.
      const int last = groups[i].last ? *groups[i].last : 100000;
      for (int g = groups[i].first; g <= last; ++g) direct += total / 7 * std::pow(6.0 / 7, g);
      EXPECT_NEAR(groups[i].expected, direct, 1e-6 * total);
      sum += groups[i].expected;
      EXPECT_EQ(groups[i].last.has_value(), i + 1 < groups.size());
      if (groups[i].last) next = *groups[i].last + 1;
    }
    EXPECT_NEAR(sum, total, 1e-9 * total);
  }
  // Fewer than ten expected gaps cannot make two groups of five.
  EXPECT_EQ(PoolGapLengths(6.0).size(), 1u);
  // With fewer than five gaps in all, one group still comes back, though it expects only 4. That
  // total is therefore kept out of the loop above, which demands five in every group.
  EXPECT_EQ(PoolGapLengths(4.0).size(), 1u);
}

TEST(SkippingStatsSimulation, GapTestRejectsFairHistoriesAboutOneTimeInTwenty) {
  int below = 0;
  constexpr int kHistories = 600;
  for (int seed = 1; seed <= kHistories; ++seed) {
    const DrawHistory history = DrawHistory::FromArchive(FairArchive(5000 + seed, 1380));
    // Taking 1 + seed % 42 spreads the histories over all the numbers, and each history gets its
    // own simulation seed, so the runs do not share one set of random placements.
    const SkippingStats s = ComputeSkippingStats(history, 1 + seed % 42, 6,
                                                 GapSimulation{static_cast<uint32_t>(seed), 199});
    ASSERT_TRUE(s.test.has_value());
    if (s.test->p_value < 0.05) ++below;
  }
  // 30 expected; the gaps of one number are not quite independent, so the
  // bounds are wide.
  EXPECT_GE(below, 12);
  EXPECT_LE(below, 54);
}

TEST(OverdueStats, GapsAreTheOpenGapsOfTheTable) {
  const DrawHistory history = DrawHistory::BuiltIn();
  const OverdueStats s = ComputeOverdueStats(history);
  // Draws 741 to 1379 make 639, and draw 741 itself is left out as invalid, which leaves 638.
  EXPECT_EQ(s.draws_counted, 1380 - 741 - 1);
  EXPECT_EQ(s.left_out.invalid, 1);
  for (int n = 1; n <= 42; ++n) {
    const SkippingFigures f = ComputeSkippingFigures(history, n, 1);
    const int gap = f.open_gap.value_or(0);
    EXPECT_EQ(s.numbers[n].gap, gap) << n;
    EXPECT_TRUE(s.numbers[n].drawn_in_game);
    double chance = 1;
    // (6/7)^gap is the chance that a number has stayed away at least that long. A gap of 10 gives
    // 0.214, so about 9 of the 42 numbers are expected to be at least as overdue.
    for (int k = 0; k < gap; ++k) chance *= 6.0 / 7;
    EXPECT_NEAR(s.numbers[n].chance, chance, 1e-12);
    EXPECT_NEAR(s.numbers[n].expected_numbers, 42 * chance, 1e-10);
  }
}

TEST(OverdueStats, ANumberNeverDrawnInTheGameCountsEveryDrawOfIt) {
  std::vector<DrawRecord> archive(1380, Record(1, 2, 3, 4, 5, 6));
  archive[1000] = DrawRecord{};
  const OverdueStats s = ComputeOverdueStats(DrawHistory::FromArchive(archive));
  EXPECT_FALSE(s.numbers[9].drawn_in_game);
  // The one draw taken off here is the blank draw 1000; draw 741 holds valid numbers in this
  // archive and counts.
  EXPECT_EQ(s.numbers[9].gap, 1380 - 741 - 1);
  EXPECT_EQ(s.numbers[1].gap, 0);
  EXPECT_DOUBLE_EQ(s.numbers[1].chance, 1.0);
  EXPECT_DOUBLE_EQ(kNextDrawChance, 1.0 / 7);
}

TEST(ConjunctionStats, CompanionCountsAgainstABinomialSummedDirectly) {
  const DrawHistory history = DrawHistory::BuiltIn();
  for (int n : {1, 7, 29, 42}) {
    for (int period = 1; period <= 5; ++period) {
      SCOPED_TRACE(testing::Message() << "number " << n << ", period " << period);
      const ConjunctionStats s = ComputeConjunctionStats(history, n, period);
      const ConjunctionFigures f = ComputeConjunctionFigures(history, n, period);
      EXPECT_EQ(s.drawn, f.drawn);
      EXPECT_EQ(s.counts, f.counts);
      // When n is drawn, five places are left for the other 41 numbers, so a companion has the
      // chance 5/41. For 36 drawings that gives 4.39.
      EXPECT_NEAR(s.expected, f.drawn * 5.0 / 41, 1e-12);
      // P(count = k) for k companions in drawn draws, summed term by term.
      const double p = 5.0 / 41;
      double below = 0, above = 0;
      for (int k = 0; k <= s.drawn; ++k) {
        // lgamma(x + 1) is the logarithm of x factorial. Working in logarithms keeps the
        // factorials from overflowing before they cancel.
        const double chance = std::exp(std::lgamma(s.drawn + 1.0) - std::lgamma(k + 1.0) -
                                       std::lgamma(s.drawn - k + 1.0) + k * std::log(p) +
                                       (s.drawn - k) * std::log(1 - p));
        if (k < s.range.low) below += chance;
        if (k > s.range.high) above += chance;
      }
      EXPECT_LE(below, 0.025 + 1e-12);
      EXPECT_LE(above, 0.025 + 1e-12);
      EXPECT_NEAR(s.expected_outside, 41 * (below + above), 1e-9);
      int outside = 0;
      for (int m = 1; m <= 42; ++m) {
        // The entry of n itself is skipped, as a number is no companion of its own; that leaves
        // the 41 numbers that expected_outside is scaled to.
        if (m != n && (f.counts[m] < s.range.low || f.counts[m] > s.range.high)) ++outside;
      }
      EXPECT_EQ(static_cast<int>(s.outside.size()), outside);
    }
  }
}

TEST(RegressionStats, StandardErrorAndTByTheCorrelationFormulas) {
  const DrawHistory history = DrawHistory::BuiltIn();
  for (int n : {3, 7, 19, 36, 42}) {
    const RegressionStats s = ComputeRegressionStats(history, n);
    const RegressionFigures f = ComputeRegressionFigures(history, n);
    for (int k = 0; k < 5; ++k) {
      SCOPED_TRACE(testing::Message() << "number " << n << ", period " << k + 1);
      const RegressionPeriodStats& p = s.periods[k];
      const RegressionPeriodFigures& g = f.periods[k];
      EXPECT_EQ(p.draws_counted, g.N);
      EXPECT_NEAR(p.slope, g.b, 1e-12);
      // Without a correlation there is no t to compare, so the statistics must give no p-value
      // either, and the remaining checks would read empty values.
      if (!g.r) {
        EXPECT_FALSE(p.p_value.has_value());
        continue;
      }
      // t = r sqrt((N - 2)/(1 - r^2)); se = b / t.
      const double r = *g.r;
      const double t = r * std::sqrt((g.N - 2) / (1 - r * r));
      ASSERT_TRUE(p.t.has_value());
      EXPECT_NEAR(*p.t, t, 1e-9);
      // (1 - r^2) * Syy is the residual sum of squares. Dividing it by N - 2 and by Sxx gives the
      // squared standard error of the slope; the 2 stands for the fitted slope and intercept.
      EXPECT_NEAR(*p.standard_error, std::sqrt((1 - r * r) * g.Syy / ((g.N - 2) * g.Sxx)), 1e-12);
      EXPECT_EQ(p.degrees_of_freedom, g.N - 2);
      EXPECT_GT(*p.p_value, 0);
      EXPECT_LE(*p.p_value, 1);
    }
  }
}

TEST(RegressionStats, ADrawWithoutItsNumbersLeavesTheFitAndNumbersNoTest) {
  std::vector<DrawRecord> archive = FairArchive(11, 1380);
  archive[1375] = DrawRecord{};
  const RegressionStats s = ComputeRegressionStats(DrawHistory::FromArchive(archive), 5);
  // Index 4 is period 5, the last 12 draws, 1368 to 1379. Draw 1375 falls in it and in the 208
  // draws of period 1, so each loses one.
  EXPECT_EQ(s.periods[4].draws_counted, 11);
  EXPECT_EQ(s.periods[4].left_out.not_held, 1);
  EXPECT_EQ(s.periods[0].draws_counted, 207);

  // A number never drawn gives an exact, flat fit and no test.
  std::vector<DrawRecord> plain(1380, Record(1, 2, 3, 4, 5, 6));
  const RegressionStats never = ComputeRegressionStats(DrawHistory::FromArchive(plain), 9);
  // With no drawing at all the residuals are zero and so is the standard error; t would be 0/0,
  // hence the empty values.
  EXPECT_EQ(never.periods[0].slope, 0);
  EXPECT_FALSE(never.periods[0].t.has_value());
  EXPECT_FALSE(never.periods[0].p_value.has_value());
}

}  // namespace
}  // namespace zentavo::statistics
