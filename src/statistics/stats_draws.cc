/*
 * Decides whether a draw can enter the statistics and tallies the reasons for those left out.
 */
#include "statistics/stats_draws.h"

namespace zentavo::statistics {

int GameNumbers(int index) { return index < kFirstDrawOf42 ? 36 : 42; }

DrawUse ClassifyDraw(int index, const DrawRecord& record) {
  if (!record.Held()) {
    bool all_zero = true;
    for (uint8_t n : record.numbers) all_zero = all_zero && n == 0;
    if (all_zero) return DrawUse::kNotHeld;
  }
  // Starting from 0 lets one comparison reject zeros, repeats and descending order: 3, 7, 7 fails
  // at the second 7.
  int previous = 0;
  for (uint8_t n : record.numbers) {
    if (n <= previous || n > GameNumbers(index)) return DrawUse::kInvalid;
    previous = n;
  }
  return DrawUse::kCounted;
}

bool LeftOut::Counted(DrawUse use) {
  if (use == DrawUse::kNotHeld) ++not_held;
  if (use == DrawUse::kInvalid) ++invalid;
  return use == DrawUse::kCounted;
}

}  // namespace zentavo::statistics
