/*
 * Counts, in one pass over the period's draws, the numbers that appear beside the tested one, then
 * compares each count with its binomial range.
 */
#include "statistics/stats_conjunction.h"

#include "history/periods.h"
#include "history/require.h"

namespace zentavo::statistics {

ConjunctionStats ComputeConjunctionStats(const DrawHistory& history, int tested_number,
                                         int time_period) {
  Require(time_period >= 1 && time_period <= 5, "the conjunction analyzer offers periods 1..5");
  constexpr double kCompanionChance = 5.0 / 41;
  ConjunctionStats s;
  s.number = tested_number;
  s.period = time_period;
  const int first = history.DrawCount() - kNextDrawRow + PeriodFirstRow[time_period];
  for (int i = first; i <= history.LastDrawIndex(); ++i) {
    const DrawRecord& r = history.Archive(i);
    // Counted also tallies the draws it rejects in left_out.
    if (!s.left_out.Counted(ClassifyDraw(i, r))) continue;
    ++s.draws_counted;
    if (!r.Contains(tested_number)) continue;
    ++s.drawn;
    for (uint8_t n : r.numbers) ++s.counts[n];
  }
  // The loop counted the tested number with its companions, so its own entry is cleared.
  s.counts[tested_number] = 0;
  // With 41 such draws, 5 are expected for each companion.
  s.expected = s.drawn * kCompanionChance;
  s.range = CentralRange(BinomialChances(s.drawn, kCompanionChance));
  for (int n = 1; n <= 42; ++n) {
    if (n != tested_number && !s.range.Holds(s.counts[n])) s.outside.push_back(n);
  }
  s.expected_outside = 41 * s.range.chance_outside;
  return s;
}

}  // namespace zentavo::statistics
