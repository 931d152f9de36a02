// A ticket checked against the past draws: the counts against a brute-force
// count, the expectation against exact binomial coefficients summed as
// whole numbers, and the ticket's faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <set>
#include <utility>

#include "app/cli/ticket_check.h"
#include "fair_history.h"

namespace zentavo::cli {
namespace {

using app_testing::Record;

// Pascal's triangle, exact: C(n, k) for n up to 42.
int64_t Binomial(int n, int k) {
  // Built once, each row from the one above: C(4,2) = C(3,1) + C(3,2) = 3 + 3 = 6. The zero fill
  // supplies t[i - 1][i], which lies outside the triangle. The largest entry, C(42,21), is about
  // 5.4e11 and fits easily.
  static const auto table = [] {
    std::array<std::array<int64_t, 43>, 43> t{};
    for (int i = 0; i <= 42; ++i) {
      t[i][0] = 1;
      for (int j = 1; j <= i; ++j) t[i][j] = t[i - 1][j - 1] + t[i - 1][j];
    }
    return t;
  }();
  // The zero also stands for impossible match counts, so callers can sum over m from 0 to 6
  // without testing the range, and the table is not indexed outside its row.
  return k < 0 || k > n ? 0 : table[n][k];
}

// The reference result, in the shape of a TicketCheck. The expectation is kept as whole numbers so
// that no rounding enters before the final division.
struct BruteForce {
  int draws = 0;
  std::array<int, 7> matches{};
  std::vector<int> hit_indices;
  // expected[m] times C(36,6) x C(42,6), exactly.
  std::array<int64_t, 7> scaled_expected{};
};

// Recounts the draws from..to, both ends included, with sets and without the code under test. The
// index must exist in the history's archive.
BruteForce CountByHand(const DrawHistory& history, const Ticket& ticket, int from, int to) {
  BruteForce b;
  const std::set<int> mine(ticket.begin(), ticket.end());
  for (int i = from; i <= to; ++i) {
    const auto& n = history.Archive(i).numbers;
    const int game = i <= 740 ? 36 : 42;
    const std::set<int> drawn(n.begin(), n.end());
    // A repeated number shrinks the set below six, and the set is sorted, so its ends are the
    // smallest and largest number. The size test comes first, so the ends are read from a set of
    // six.
    const bool valid = drawn.size() == 6 && *drawn.begin() >= 1 && *drawn.rbegin() <= game;
    if (!valid) continue;
    ++b.draws;
    std::vector<int> common;
    std::set_intersection(mine.begin(), mine.end(), drawn.begin(), drawn.end(),
                          std::back_inserter(common));
    ++b.matches[common.size()];
    if (common.size() >= 4) b.hit_indices.push_back(i);
    // Ticket numbers that this draw could hold. For the ticket 37 to 42 in the game of 36, k is 0
    // and just the m = 0 term is above zero.
    const int k =
        static_cast<int>(std::count_if(mine.begin(), mine.end(), [&](int x) { return x <= game; }));
    // Multiplying by the other game's total puts both games over the common denominator C(36,6) x
    // C(42,6). One draw adds about 1.02e13 over all m, so 3000 draws reach about 3.1e16, well
    // within 64 bits.
    const int64_t other_game_total = game == 36 ? Binomial(42, 6) : Binomial(36, 6);
    for (int m = 0; m <= 6; ++m)
      b.scaled_expected[m] += Binomial(k, m) * Binomial(game - k, 6 - m) * other_game_total;
  }
  return b;
}

void ExpectAsCountedByHand(const DrawHistory& history, const Ticket& ticket, int from, int to) {
  SCOPED_TRACE(testing::Message() << "ticket " << ticket[0] << ".." << ticket[5] << ", draws "
                                  << from << ".." << to);
  const TicketCheck c = CheckTicket(history, ticket, from, to);
  const BruteForce b = CountByHand(history, ticket, from, to);
  EXPECT_EQ(c.draws, b.draws);
  EXPECT_EQ(c.matches, b.matches);
  std::vector<int> hit_indices;
  for (const TicketHit& hit : c.hits) {
    hit_indices.push_back(hit.index);
    EXPECT_EQ(hit.numbers, history.Archive(hit.index));
    // Recounted from the ticket's side, so the hit's own numbers and its matched count must agree.
    EXPECT_EQ(hit.matched, static_cast<int>(std::count_if(ticket.begin(), ticket.end(), [&](int n) {
                return hit.numbers.Contains(n);
              })));
  }
  EXPECT_EQ(hit_indices, b.hit_indices);
  const double scale = static_cast<double>(Binomial(36, 6)) * static_cast<double>(Binomial(42, 6));
  double total = 0;
  for (int m = 0; m <= 6; ++m) {
    // The tolerance is absolute near zero and relative for large expectations; a fixed one would
    // suit just one of the two.
    EXPECT_NEAR(c.expected[m], b.scaled_expected[m] / scale,
                1e-9 * (1 + b.scaled_expected[m] / scale));
    total += c.expected[m];
  }
  // The chances of 0 to 6 matches in one draw add up to 1, so the expectations add up to the
  // number of draws counted.
  EXPECT_NEAR(total, c.draws, 1e-9);
}

TEST(TicketCheck, BuiltInHistoryAgainstABruteForceCount) {
  const DrawHistory history = DrawHistory::BuiltIn();
  const Ticket tickets[] = {
      {7, 12, 19, 25, 33, 41},  {1, 2, 3, 4, 5, 6},    {37, 38, 39, 40, 41, 42},
      {31, 33, 35, 36, 37, 42}, {1, 3, 5, 12, 25, 31},  // the first draw itself
  };
  // Whole history, first game alone, and a range across the change of game after 740. Draws 539
  // and 741 are left out of the count, so the ranges holding one of them alone check the result
  // for zero draws.
  const std::pair<int, int> ranges[] = {{0, 1379},  {0, 740},   {741, 741},
                                        {700, 800}, {539, 539}, {1379, 1379}};
  for (const Ticket& t : tickets)
    for (auto [from, to] : ranges) ExpectAsCountedByHand(history, t, from, to);
}

TEST(TicketCheck, FairHistoriesAgainstABruteForceCount) {
  for (uint32_t seed = 1; seed <= 3; ++seed) {
    const DrawHistory history = DrawHistory::FromArchive(app_testing::FairArchive(seed, 3000));
    ExpectAsCountedByHand(history, {2, 9, 17, 36, 37, 40}, 0, 2999);
    // Draws 600 to 900 take in both games, and the ticket lies wholly within the smaller one.
    ExpectAsCountedByHand(history, {5, 6, 7, 8, 9, 10}, 600, 900);
  }
}

TEST(TicketCheck, TheFirstGameCannotMatchNumbersAbove36) {
  const TicketCheck c = CheckTicket(DrawHistory::BuiltIn(), {37, 38, 39, 40, 41, 42}, 0, 740);
  // Indices 0 to 740 are 741 draws, of which four are not held: 539, 600, 736 and 737.
  EXPECT_EQ(c.draws, 741 - 4);
  EXPECT_EQ(c.matches[0], c.draws);
  EXPECT_DOUBLE_EQ(c.expected[0], c.draws);
  for (int m = 1; m <= 6; ++m) EXPECT_EQ(c.expected[m], 0) << m;
}

TEST(TicketCheck, DrawsWithoutTheirNumbersOrOutsideTheGameAreLeftOut) {
  const TicketCheck c = CheckTicket(DrawHistory::BuiltIn(), {12, 29, 33, 38, 41, 42}, 536, 741);
  EXPECT_EQ(c.left_out.not_held, 4);  // 539, 600, 736, 737
  EXPECT_EQ(c.left_out.invalid, 1);   // 741 holds a 44
  // 206 draws in the range less the five left out makes 201.
  EXPECT_EQ(c.draws, 741 - 536 + 1 - 5);
  for (const TicketHit& hit : c.hits) EXPECT_NE(hit.index, 741);
}

TEST(TicketCheck, EveryDrawMatchingFourOrMoreIsListed) {
  // The filler shares no number with the ticket, so the 296 records not replaced below all count
  // as zero matches.
  std::vector<DrawRecord> archive(300, Record(1, 2, 3, 4, 5, 6));
  archive[10] = Record(7, 8, 9, 10, 20, 21);  // 4
  archive[20] = Record(7, 8, 9, 10, 11, 21);  // 5
  archive[30] = Record(7, 8, 9, 10, 11, 12);  // 6
  archive[40] = Record(7, 8, 9, 20, 21, 22);  // 3: not listed
  const TicketCheck c =
      CheckTicket(DrawHistory::FromArchive(archive), {7, 8, 9, 10, 11, 12}, 0, 299);
  ASSERT_EQ(c.hits.size(), 3u);
  EXPECT_EQ(c.hits[0].index, 10);
  EXPECT_EQ(c.hits[0].matched, 4);
  EXPECT_EQ(c.hits[1].matched, 5);
  EXPECT_EQ(c.hits[2].index, 30);
  EXPECT_EQ(c.hits[2].matched, 6);
  EXPECT_EQ(c.matches[3], 1);
  EXPECT_EQ(c.matches[0], 296);
}

TEST(TicketCheck, MatchChancesOfOneDrawAreTheHypergeometricLaw) {
  // Chance of all six in 6 of 42, and of three in 6 of 36 with six matchable.
  EXPECT_DOUBLE_EQ(MatchChance(6, 6, 42), 1.0 / 5245786);
  // C(6,3) = 20 ways to pick the matches, C(30,3) = 4060 for the rest, out of C(36,6) = 1947792.
  EXPECT_DOUBLE_EQ(MatchChance(3, 6, 36), 20.0 * 4060 / 1947792);
  // Five matches cannot come from four matchable numbers. Below, 1, 2 and 36 count: the game's top
  // number is included.
  EXPECT_EQ(MatchChance(5, 4, 36), 0);
  EXPECT_EQ(MatchableNumbers({1, 2, 36, 37, 40, 42}, 36), 3);
}

TEST(TicketCheck, TicketFaultsAreNamed) {
  struct Case {
    std::vector<std::string> words;
    const char* fault;  // empty: a sound ticket
  } cases[] = {
      {{"41", "7", "12", "19", "25", "33"}, ""},
      {{"1", "2", "3", "4", "5"}, "six numbers, not 5"},
      {{"1", "2", "3", "4", "5", "6", "7"}, "six numbers, not 7"},
      {{"1", "2", "3", "4", "5", "5"}, "5 stands twice"},
      {{"1", "2", "3", "4", "5", "43"}, "'43' is not a number from 1 to 42"},
      {{"0", "2", "3", "4", "5", "6"}, "'0' is not"},
      {{"1", "2", "3", "4", "5", "x"}, "'x' is not"},
      {{"1", "2", "3", "4", "5", "6.0"}, "'6.0' is not"},
      {{"1", "2", "3", "4", "5", "-6"}, "'-6' is not"},
  };
  for (const Case& c : cases) {
    std::string error;
    const std::optional<Ticket> ticket = ParseTicket(c.words, &error);
    if (*c.fault == '\0') {
      ASSERT_TRUE(ticket) << error;
      // The words began with 41, so this also checks that the ticket comes back in ascending
      // order.
      EXPECT_EQ(*ticket, (Ticket{7, 12, 19, 25, 33, 41}));
    } else {
      EXPECT_FALSE(ticket) << c.fault;
      // A part of the message is enough, so its wording may grow around the named fault.
      EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
  }
}

}  // namespace
}  // namespace zentavo::cli
