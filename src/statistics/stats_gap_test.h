#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// The p-value of the grouped gap statistic given how often the number was
// drawn. N drawings must fit inside the period, so their N gaps are not N
// free geometric gaps and the chi-square table misjudges them, badly in
// short periods. Given N, a fair draw places the N drawings uniformly at
// random among the period's counted draws; the p-value is the share of such
// placements whose statistic reaches the observed one, those that equal it
// ordered at random.
namespace zentavo::statistics {

// Gap lengths first..last pooled into one group of the statistic.
struct GapGroup {
  int first = 0;
  std::optional<int> last;  // none: this length and every longer one
  int observed = 0;
  double expected = 0;
};

struct GapSimulation {
  uint32_t seed = 1983;   // fixed, so that a report repeats
  int placements = 9999;  // the p-value's steps are 1/(placements + 1)
};

struct GapLayout {
  int period_draws = 0;  // counted draws in the period
  // Counted draws between the number's last drawing before the period (or
  // the first draw of the game) and the period's first draw: the first
  // gap in the period reaches back over them.
  int before = 0;
  int drawings = 0;  // drawings in the period, each ending one gap
};

// Pearson's statistic of the groups' observed against expected counts.
double GroupedGapStatistic(const std::vector<GapGroup>& groups);

// The p-value and the span it can take as placements with a statistic
// equal to the observed one are ordered.
struct SimulatedP {
  double value = 1;
  double low = 0;   // every equal placement counted as nearer
  double high = 1;  // every equal placement counted as further out
};

// The groups give the lengths and expected counts; their observed counts
// are not used.
SimulatedP SimulatedGapP(const std::vector<GapGroup>& groups, const GapLayout& layout,
                         double statistic, const GapSimulation& simulation);

}  // namespace zentavo::statistics
