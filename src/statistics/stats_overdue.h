#pragma once

#include <array>

#include "history/draw_history.h"
#include "statistics/stats_draws.h"

// What a long absence means in a fair 6-of-42 draw: P(gap >= g) = (6/7)^g,
// and how many of the 42 numbers a fair draw leaves out that long. Draws do
// not remember: the chance of any number in the next draw stays 1/7.
namespace zentavo::statistics {

inline constexpr double kNextDrawChance = 1.0 / 7;

struct OverdueNumberStats {
  // Counted draws of the 42-number game since the number's last drawing.
  int gap = 0;
  bool drawn_in_game = true;    // false: not drawn since the game began
  double chance = 0;            // P(gap >= g) = (6/7)^g
  double expected_numbers = 0;  // 42 (6/7)^g
};

struct OverdueStats {
  int draws_counted = 0;                         // counted draws of the 42-number game
  LeftOut left_out;                              // draws of the 42-number game left out
  std::array<OverdueNumberStats, 43> numbers{};  // by number 1..42
};

OverdueStats ComputeOverdueStats(const DrawHistory& history);

}  // namespace zentavo::statistics
