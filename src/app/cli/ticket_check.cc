/*
 * Turns six typed words into a sorted ticket and counts how many of its numbers each compared draw
 * holds. The same pass counts the draws of each game, and those counts times the hypergeometric
 * chances give the expected tally. A draw left out of one tally is left out of the other, so the
 * two can be set side by side.
 */
#include "app/cli/ticket_check.h"

#include <algorithm>
#include <set>
#include <utility>

#include "app/cli/cli_options.h"
#include "history/require.h"

namespace zentavo::cli {

using statistics::ClassifyDraw;
using statistics::GameNumbers;
using statistics::kNumbersPerDraw;

namespace {

double Choose(int n, int k) {
  // Zero outside 0..n is what lets MatchChance take an m above matchable.
  if (k < 0 || k > n) return 0;
  double c = 1;
  // Each step leaves a whole binomial, so the division is exact: Choose(6, 2) goes 1, 5, 15.
  for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}

}  // namespace

std::optional<Ticket> ParseTicket(const std::vector<std::string>& words, std::string* error) {
  if (words.size() != 6) {
    *error = "a ticket has six numbers, not " + std::to_string(words.size());
    return std::nullopt;
  }
  Ticket ticket{};
  std::set<int> seen;
  for (size_t i = 0; i < words.size(); ++i) {
    if (!ParseNumber(words[i], 1, 42, &ticket[i])) {
      *error = "'" + words[i] + "' is not a number from 1 to 42";
      return std::nullopt;
    }
    // Checked before the sort, so the number reported is the first repeat in typed order.
    if (!seen.insert(ticket[i]).second) {
      *error = "number " + std::to_string(ticket[i]) + " stands twice on the ticket";
      return std::nullopt;
    }
  }
  std::sort(ticket.begin(), ticket.end());
  return ticket;
}

int MatchableNumbers(const Ticket& ticket, int game_numbers) {
  return static_cast<int>(
      std::count_if(ticket.begin(), ticket.end(), [&](int n) { return n <= game_numbers; }));
}

double MatchChance(int m, int matchable, int game_numbers) {
  return Choose(matchable, m) * Choose(game_numbers - matchable, kNumbersPerDraw - m) /
         Choose(game_numbers, kNumbersPerDraw);
}

TicketCheck CheckTicket(const DrawHistory& history, const Ticket& ticket, int from, int to) {
  Require(from >= 0 && from <= to && to <= history.LastDrawIndex(),
          "a ticket is checked over draws 0..LastDrawIndex, from no later than to");
  TicketCheck check;
  check.ticket = ticket;
  check.from = from;
  check.to = to;
  // Every draw of one game has the same chances, so the expectation is the
  // chances of each game times its number of draws compared.
  std::array<int, 43> draws_of_game{};
  for (int index = from; index <= to; ++index) {
    const DrawRecord& record = history.Archive(index);
    if (!check.left_out.Counted(ClassifyDraw(index, record))) continue;
    ++check.draws;
    ++draws_of_game[GameNumbers(index)];
    int matched = 0;
    for (int n : ticket) matched += record.Contains(n) ? 1 : 0;
    ++check.matches[matched];
    if (matched >= kHitMatches) check.hits.push_back({index, record, matched});
  }
  for (int game : {36, 42}) {
    // With 40 and 41 on the ticket, matchable is 4 for the 36-number draws, which then add nothing
    // to expected[5] and expected[6].
    const int matchable = MatchableNumbers(ticket, game);
    for (int m = 0; m <= 6; ++m)
      check.expected[m] += draws_of_game[game] * MatchChance(m, matchable, game);
  }
  return check;
}

}  // namespace zentavo::cli
