/*
 * Measures the gaps between a number's drawings in one pass over the 42-number game, pools their
 * lengths into groups and tests the groups against the geometric law. The pass starts at the
 * game's first draw even for a short period, because the first gap inside the period may have
 * begun before it.
 */
#include "statistics/stats_skipping.h"

#include <algorithm>
#include <cmath>

#include "history/periods.h"

namespace zentavo::statistics {

namespace {

constexpr double kHit = 1.0 / 7;
constexpr double kMiss = 6.0 / 7;
constexpr double kMinimumExpected = 5;

double ChanceOfGapAtLeast(int g) { return std::pow(kMiss, g); }
double ChanceOfGap(int g) { return kHit * std::pow(kMiss, g); }

// Period 6 is the whole archive, so its length comes from the history and not from the table.
int PeriodDraws(const DrawHistory& history, int time_period) {
  return time_period == 6 ? history.DrawCount() : PeriodDrawCount[time_period];
}

}  // namespace

// With 11 gaps, lengths 0..3 reach 5.06 and close a group; the 5.94 left for 4 and up cannot be
// split again, so it forms the last one. With 10 gaps the rest after the first five lengths is
// 4.63, so a single group takes everything.
std::vector<GapGroup> PoolGapLengths(double expected_total) {
  std::vector<GapGroup> groups;
  int first = 0;
  while (true) {
    GapGroup group;
    group.first = first;
    int g = first;
    double sum = 0;
    while (sum < kMinimumExpected && expected_total * ChanceOfGapAtLeast(g) >= kMinimumExpected) {
      sum += expected_total * ChanceOfGap(g++);
    }
    if (expected_total * ChanceOfGapAtLeast(g) < kMinimumExpected) {
      // What is left could not make a group of its own: this group takes
      // every longer length. Its expected count, the rest from first on,
      // reached 5 when the group before it closed.
      group.expected = expected_total * ChanceOfGapAtLeast(first);
      groups.push_back(group);
      return groups;
    }
    group.last = g - 1;
    group.expected = sum;
    groups.push_back(group);
    first = g;
  }
}

SkippingStats ComputeSkippingStats(const DrawHistory& history, int tested_number, int time_period,
                                   const GapSimulation& simulation) {
  SkippingStats s;
  s.number = tested_number;
  s.period = time_period;
  const int last = history.LastDrawIndex();
  const int first_in_period = last - PeriodDraws(history, time_period) + 1;

  // Lengths of gaps between drawings, and of the stretch before the first
  // drawing of the game: by memorylessness both follow the same law.
  std::vector<int> lengths;
  GapLayout layout;
  int gap = 0;
  for (int i = kFirstDrawOf42; i <= last; ++i) {
    const DrawRecord& r = history.Archive(i);
    if (!s.left_out.Counted(ClassifyDraw(i, r))) continue;
    ++s.draws_counted;
    // At the period's first counted draw the running gap is the stretch reaching back before the
    // period. It has to be read here, before this draw extends or resets it.
    if (i >= first_in_period && layout.period_draws++ == 0) layout.before = gap;
    if (!r.Contains(tested_number)) {
      ++gap;
      continue;
    }
    if (i >= first_in_period) {
      ++s.gaps;
      ++s.observed[std::min(gap, kLongGapCounter)];
      lengths.push_back(gap);
    }
    gap = 0;
  }
  if (gap > 0) {
    s.open_gap = gap;
    s.open_gap_chance = ChanceOfGapAtLeast(gap);
  }

  for (int k = 0; k < kLongGapCounter; ++k) s.expected[k] = s.gaps * ChanceOfGap(k);
  s.expected[kLongGapCounter] = s.gaps * ChanceOfGapAtLeast(kLongGapCounter);

  if (s.gaps == 0) return s;
  s.groups = PoolGapLengths(s.gaps);
  for (GapGroup& group : s.groups) {
    // The groups cover the lengths from 0 up without overlap, so each gap is counted once.
    for (int length : lengths) {
      if (length >= group.first && (!group.last || length <= *group.last)) ++group.observed;
    }
  }
  // One group would leave zero degrees of freedom.
  if (s.groups.size() < 2) return s;
  // Each gap ended at a counted draw of the period, so the drawings fit in period_draws, as the
  // simulation requires.
  layout.drawings = s.gaps;
  ChiSquareTest test;
  test.statistic = GroupedGapStatistic(s.groups);
  test.degrees_of_freedom = static_cast<int>(s.groups.size()) - 1;
  const SimulatedP p = SimulatedGapP(s.groups, layout, test.statistic, simulation);
  test.p_value = p.value;
  s.test = test;
  s.p_value_low = p.low;
  s.p_value_high = p.high;
  s.layout = layout;
  s.placements = simulation.placements;
  return s;
}

}  // namespace zentavo::statistics
