/*
 * Scans the draws from newest to oldest, letting each number's gap grow until its first hit, then
 * turns the gaps into chances.
 */
#include "statistics/stats_overdue.h"

#include <cmath>

namespace zentavo::statistics {

OverdueStats ComputeOverdueStats(const DrawHistory& history) {
  OverdueStats s;
  std::array<bool, 43> seen{};
  for (int i = history.LastDrawIndex(); i >= kFirstDrawOf42; --i) {
    const DrawRecord& r = history.Archive(i);
    if (!s.left_out.Counted(ClassifyDraw(i, r))) continue;
    ++s.draws_counted;
    for (int n = 1; n <= 42; ++n) {
      if (seen[n]) continue;
      if (r.Contains(n)) {
        seen[n] = true;
      } else {
        ++s.numbers[n].gap;
      }
    }
  }
  for (int n = 1; n <= 42; ++n) {
    OverdueNumberStats& number = s.numbers[n];
    number.drawn_in_game = seen[n];
    // A gap of 7 gives (6/7)^7 = 0.340, and 42 times that is 14.28 numbers.
    number.chance = std::pow(1 - kNextDrawChance, number.gap);
    number.expected_numbers = 42 * number.chance;
  }
  return s;
}

}  // namespace zentavo::statistics
