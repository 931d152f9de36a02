#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "history/draw_history.h"
#include "statistics/stats_draws.h"

// A ticket of six numbers held against the past draws: how many draws it
// matched 0..6 numbers of, beside what chance alone gives over the same
// draws, and the draws where it came close to a prize.
namespace zentavo::cli {

using Ticket = std::array<int, 6>;  // ascending, distinct, 1..42

// Six words, each a whole number 1..42, none repeated; the ticket sorted, or
// none with the fault in error.
std::optional<Ticket> ParseTicket(const std::vector<std::string>& words, std::string* error);

inline constexpr int kHitMatches = 4;  // the fewest matches listed one by one

struct TicketHit {
  int index = 0;
  DrawRecord numbers;
  int matched = 0;
};

struct TicketCheck {
  Ticket ticket{};
  int from = 0;
  int to = 0;
  int draws = 0;  // the draws compared
  std::array<int, 7> matches{};
  std::array<double, 7> expected{};
  std::vector<TicketHit> hits;  // every draw matching kHitMatches or more, oldest first
  statistics::LeftOut left_out;
};

// How many numbers of the ticket a draw of the given game can match at all:
// a 6 of 36 draw never holds 37..42.
int MatchableNumbers(const Ticket& ticket, int game_numbers);

// The chance that a fair draw of six from game_numbers shares exactly m
// numbers with a ticket of which matchable can come up (hypergeometric).
double MatchChance(int m, int matchable, int game_numbers);

// Over the draws from..to (within the history). A draw whose numbers are not
// held, or one holding a number its game did not have, is left out of every
// count, as in the statistics.
TicketCheck CheckTicket(const DrawHistory& history, const Ticket& ticket, int from, int to);

}  // namespace zentavo::cli
