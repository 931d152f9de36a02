#include "statistics/stats_gap_test.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <utility>

#include "history/require.h"

namespace zentavo::statistics {

namespace {

// A whole number in [0, bound) from the generator's own words, so that the
// placements, and with them the p-values, are the same with every standard
// library (std::uniform_int_distribution is not). Lemire's multiply and
// reject: unbiased, and a division only in the rare rejecting case.
int Below(std::mt19937& random, uint32_t bound) {
  uint64_t product = uint64_t{random()} * bound;
  if (static_cast<uint32_t>(product) < bound) {
    const uint32_t threshold = static_cast<uint32_t>(-bound) % bound;
    while (static_cast<uint32_t>(product) < threshold) product = uint64_t{random()} * bound;
  }
  return static_cast<int>(product >> 32);
}

}  // namespace

double GroupedGapStatistic(const std::vector<GapGroup>& groups) {
  double statistic = 0;
  for (const GapGroup& g : groups) {
    const double d = g.observed - g.expected;
    statistic += d * d / g.expected;
  }
  return statistic;
}

SimulatedP SimulatedGapP(const std::vector<GapGroup>& groups, const GapLayout& layout,
                         double statistic, const GapSimulation& simulation) {
  Require(layout.drawings >= 1 && layout.drawings <= layout.period_draws,
          "a number is drawn between once and every draw of the period");
  Require(!groups.empty() && !groups.back().last, "the last group takes every longer length");
  // The group of every gap length a placement can give.
  std::vector<int> group_of(static_cast<size_t>(layout.before + layout.period_draws), 0);
  for (size_t k = 0; k < groups.size(); ++k) {
    const int end = groups[k].last
                        ? std::min(*groups[k].last + 1, static_cast<int>(group_of.size()))
                        : static_cast<int>(group_of.size());
    for (int length = groups[k].first; length < end; ++length)
      group_of[length] = static_cast<int>(k);
  }

  std::mt19937 random(simulation.seed);
  std::vector<int> draws(static_cast<size_t>(layout.period_draws));
  std::iota(draws.begin(), draws.end(), 0);
  // The chosen draws as bits, read back in order a word at a time.
  std::vector<uint64_t> chosen(static_cast<size_t>(layout.period_draws + 63) / 64, 0);
  std::vector<GapGroup> placed = groups;
  // Equal statistics come from equal counts by the same arithmetic; the
  // margin only guards against a last-bit difference.
  const double margin = 1e-9 * std::max(1.0, statistic);
  int further = 0, equal = 0;
  for (int s = 0; s < simulation.placements; ++s) {
    // The first places of a Fisher-Yates shuffle: a uniform choice of the
    // drawings' draws, whatever order the previous placement left.
    for (int k = 0; k < layout.drawings; ++k) {
      std::swap(draws[k], draws[k + Below(random, static_cast<uint32_t>(layout.period_draws - k))]);
      chosen[draws[k] / 64] |= uint64_t{1} << (draws[k] % 64);
    }
    for (GapGroup& g : placed) g.observed = 0;
    int previous = -1 - layout.before;
    for (size_t w = 0; w < chosen.size(); ++w) {
      for (uint64_t bits = chosen[w]; bits != 0; bits &= bits - 1) {
        const int draw = static_cast<int>(w * 64) + __builtin_ctzll(bits);
        ++placed[group_of[draw - previous - 1]].observed;
        previous = draw;
      }
      chosen[w] = 0;
    }
    const double x = GroupedGapStatistic(placed);
    if (x > statistic + margin) {
      ++further;
    } else if (x >= statistic - margin) {
      ++equal;
    }
  }
  // Ordering the placements with an equal statistic at random makes the
  // p-value uniform under a fair draw, so that p <= 0.05 comes 5% of the
  // time even where the statistic takes few values; counting them all as
  // further out (the upper end) would make short periods rarely reject.
  SimulatedP p;
  const double total = 1.0 + simulation.placements;
  const double share = (random() + 1.0) / 4294967296.0;  // in (0, 1]
  p.value = (further + share * (equal + 1)) / total;
  p.low = further / total;
  p.high = (further + equal + 1) / total;
  return p;
}

}  // namespace zentavo::statistics
