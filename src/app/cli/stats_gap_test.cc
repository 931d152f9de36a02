#include "app/cli/stats_gap_test.h"

#include <algorithm>
#include <cassert>
#include <numeric>
#include <random>

namespace zentavo::cli {

namespace {

// A whole number in [0, bound) from the generator's own words, so that the
// placements, and with them the p-values, are the same with every standard
// library (std::uniform_int_distribution is not).
int Below(std::mt19937& random, int bound) {
  const uint64_t range = uint64_t{1} << 32;
  const uint64_t limit = range - range % static_cast<uint64_t>(bound);
  uint64_t word;
  do {
    word = random();
  } while (word >= limit);
  return static_cast<int>(word % static_cast<uint64_t>(bound));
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
  assert(layout.drawings >= 1 && layout.drawings <= layout.period_draws);
  assert(!groups.empty() && !groups.back().last && "the last group takes every longer length");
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
  std::vector<int> chosen(static_cast<size_t>(layout.drawings));
  std::vector<GapGroup> placed = groups;
  // Equal statistics come from equal counts by the same arithmetic; the
  // margin only guards against a last-bit difference.
  const double margin = 1e-9 * std::max(1.0, statistic);
  int further = 0, equal = 0;
  for (int s = 0; s < simulation.placements; ++s) {
    // The first places of a Fisher-Yates shuffle: a uniform choice of the
    // drawings' draws, whatever order the previous placement left.
    for (int k = 0; k < layout.drawings; ++k) {
      std::swap(draws[k], draws[k + Below(random, layout.period_draws - k)]);
      chosen[k] = draws[k];
    }
    std::sort(chosen.begin(), chosen.end());
    for (GapGroup& g : placed) g.observed = 0;
    int previous = -1 - layout.before;
    for (int draw : chosen) {
      ++placed[group_of[draw - previous - 1]].observed;
      previous = draw;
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

}  // namespace zentavo::cli
