// The gap test's p-value given the number of gaps: against an exhaustive
// count of placements, and against fair histories of every period.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "fair_history.h"
#include "statistics/stats_json.h"
#include "statistics/stats_skipping.h"

namespace zentavo::statistics {
namespace {

using app_testing::FairArchive;
using app_testing::PlaceDrawings;

// Pearson's statistic of the gaps of one placement, given as a bit mask of
// the period's draws holding the number, summed group by group.
double StatisticOfMask(unsigned mask, const GapLayout& layout,
                       const std::vector<GapGroup>& groups) {
  std::vector<int> observed(groups.size(), 0);
  int gap = layout.before;
  for (int d = 0; d < layout.period_draws; ++d) {
    if (!(mask >> d & 1)) {
      ++gap;
      continue;
    }
    for (size_t k = 0; k < groups.size(); ++k) {
      if (gap >= groups[k].first && (!groups[k].last || gap <= *groups[k].last)) ++observed[k];
    }
    gap = 0;
  }
  double sum = 0;
  for (size_t k = 0; k < groups.size(); ++k) {
    sum += (observed[k] - groups[k].expected) * (observed[k] - groups[k].expected) /
           groups[k].expected;
  }
  return sum;
}

int Bits(unsigned mask) {
  int n = 0;
  for (; mask; mask &= mask - 1) ++n;
  return n;
}

TEST(SimulatedGapP, AgreesWithEveryPlacementCounted) {
  // 11 drawings among 14 draws, the first gap reaching 2 draws back: 364
  // placements, few enough to count them all.
  const GapLayout layout{14, 2, 11};
  const std::vector<GapGroup> groups = PoolGapLengths(layout.drawings);
  ASSERT_EQ(groups.size(), 2u);
  std::vector<double> all;
  for (unsigned mask = 0; mask < 1u << layout.period_draws; ++mask) {
    if (Bits(mask) == layout.drawings) all.push_back(StatisticOfMask(mask, layout, groups));
  }
  ASSERT_EQ(all.size(), 364u);
  for (unsigned observed_mask : {0x3ff8u, 0x37ffu, 0x2fbdu}) {
    SCOPED_TRACE(testing::Message() << "placement " << std::hex << observed_mask);
    const double statistic = StatisticOfMask(observed_mask, layout, groups);
    double further = 0, equal = 0;
    for (double x : all) {
      if (x > statistic + 1e-9) {
        ++further;
      } else if (x > statistic - 1e-9) {
        ++equal;
      }
    }
    const SimulatedP p = SimulatedGapP(groups, layout, statistic, GapSimulation());
    // 9999 placements: each share within about three standard errors.
    EXPECT_NEAR(p.low, further / all.size(), 0.02);
    EXPECT_NEAR(p.high, (further + equal) / all.size(), 0.02);
    EXPECT_GE(p.value, p.low);
    EXPECT_LE(p.value, p.high);
  }
}

TEST(SkippingStats, TheSameHistoryGivesTheSameP) {
  const DrawHistory history = DrawHistory::BuiltIn();
  const SkippingStats a = ComputeSkippingStats(history, 29, 3);
  const SkippingStats b = ComputeSkippingStats(history, 29, 3);
  ASSERT_TRUE(a.test.has_value());
  EXPECT_EQ(a.test->p_value, b.test->p_value);
  EXPECT_EQ(a.placements, 9999);
  EXPECT_EQ(a.layout.drawings, a.gaps);
  EXPECT_EQ(a.layout.period_draws, 52);
  // The chi-square table gave 0.017 here; the p-value given 11 gaps lies
  // higher, its span reaching past 0.05.
  EXPECT_GT(a.p_value_high, 0.05);
}

TEST(SkippingStatsJson, SaysHowThePValueWasFound) {
  const DrawHistory history = DrawHistory::BuiltIn();
  const SkippingStats s = ComputeSkippingStats(history, 29, 3);
  JsonWriter writer;
  WriteSkippingStats(writer, s);
  const std::string& json = writer.Text();
  EXPECT_NE(json.find("\"p_value_simulation\": {\"placements\": 9999, \"drawings\": 11, "
                      "\"period_draws\": 52, \"draws_before\": 1"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"degrees_of_freedom\": 1, \"p_value\": "), std::string::npos) << json;
  // One ended gap: no test, and nothing simulated.
  JsonWriter none_writer;
  WriteSkippingStats(none_writer, ComputeSkippingStats(history, 7, 5));
  const std::string& none = none_writer.Text();
  EXPECT_NE(none.find("\"chi_square\": null, \"degrees_of_freedom\": 0, \"p_value\": null, "
                      "\"p_value_simulation\": null"),
            std::string::npos)
      << none;
}

TEST(PoolGapLengths, ElevenGapsAreTheFewestThatMakeATest) {
  EXPECT_EQ(PoolGapLengths(10).size(), 1u);
  for (int gaps = 11; gaps <= 400; ++gaps) EXPECT_GE(PoolGapLengths(gaps).size(), 2u) << gaps;
}

// p <= 0.05 among the printed tests of fair histories. Periods 1 to 3 take
// every number of fair histories; in 3 months or 6 weeks a test needs so
// many drawings that fair histories almost never print one, so there the
// number is made to come up 11 or more times, placed at random.
struct RateCase {
  int period;
  int histories;
  int fewest_drawings;  // 0: the histories as drawn
  int most_drawings;
};

void PrintTo(const RateCase& c, std::ostream* out) {
  *out << "period " << c.period << ", " << c.histories << " histories";
}

class GapTestRate : public testing::TestWithParam<RateCase> {};

TEST_P(GapTestRate, FairHistoriesGivePBelowFivePercentOneTimeInTwenty) {
  const RateCase c = GetParam();
  // Fewer placements than a report's keep each test fast; the p-value is
  // as valid with any number of them.
  constexpr int kPlacements = 199;
  int printed = 0, below = 0;
  for (int seed = 1; seed <= c.histories; ++seed) {
    std::vector<DrawRecord> archive = FairArchive(7000 * c.period + seed, 1380);
    std::vector<int> numbers;
    if (c.fewest_drawings == 0) {
      for (int n = 1; n <= 42; ++n) numbers.push_back(n);
    } else {
      std::mt19937 random(seed);
      const int drawings = c.fewest_drawings + seed % (c.most_drawings - c.fewest_drawings + 1);
      numbers.push_back(1 + seed % 42);
      const int period_draws = c.period == 4 ? 26 : 12;
      PlaceDrawings(archive, numbers[0], 1380 - period_draws, 1379, drawings, random);
    }
    const DrawHistory history = DrawHistory::FromArchive(archive);
    for (int n : numbers) {
      const GapSimulation simulation{static_cast<uint32_t>(seed * 43 + n), kPlacements};
      const SkippingStats s = ComputeSkippingStats(history, n, c.period, simulation);
      if (!s.test) continue;
      ++printed;
      if (s.test->p_value <= 0.05) ++below;
    }
  }
  ASSERT_GE(printed, 1000);
  const double rate = static_cast<double>(below) / printed;
  EXPECT_GE(rate, 0.03) << below << " of " << printed;
  EXPECT_LE(rate, 0.07) << below << " of " << printed;
}

INSTANTIATE_TEST_SUITE_P(Periods, GapTestRate,
                         testing::Values(RateCase{1, 25, 0, 0}, RateCase{2, 30, 0, 0},
                                         RateCase{3, 220, 0, 0}, RateCase{4, 2000, 11, 16},
                                         RateCase{5, 2000, 11, 12}),
                         [](const testing::TestParamInfo<RateCase>& info) {
                           return "Period" + std::to_string(info.param.period);
                         });

}  // namespace
}  // namespace zentavo::statistics
