#include "statistics/stats_frequency.h"

#include "history/periods.h"
#include "history/require.h"

namespace zentavo::statistics {

namespace {

struct GameCounts {
  int numbers = 0;
  int draws = 0;
  std::array<int, 43> counts{};
};

// Pearson's statistic of one game's counts, multiplied by (k - 1)/(k - 6):
// six numbers drawn without replacement make the counts of a fair game
// vary less than free multinomial counts would, by exactly that factor.
std::optional<ChiSquareTest> GameTest(const GameCounts& game) {
  const int k = game.numbers;
  const double expected = static_cast<double>(kNumbersPerDraw) * game.draws / k;
  if (expected < kMinimumExpectedForTest) return std::nullopt;
  double pearson = 0;
  for (int n = 1; n <= k; ++n) {
    const double d = game.counts[n] - expected;
    pearson += d * d / expected;
  }
  return ChiSquareOf(pearson * (k - 1) / (k - kNumbersPerDraw), k - 1);
}

FrequencyStats StatsOverDraws(const DrawHistory& history, int first, int last) {
  FrequencyStats s;
  s.first_draw = first;
  s.last_draw = last;
  GameCounts by_game[2];  // 36, then 42 numbers
  by_game[0].numbers = 36;
  by_game[1].numbers = 42;
  for (int i = first; i <= last; ++i) {
    const DrawRecord& r = history.Archive(i);
    if (!s.left_out.Counted(ClassifyDraw(i, r))) continue;
    GameCounts& game = by_game[GameNumbers(i) == 36 ? 0 : 1];
    ++game.draws;
    for (uint8_t n : r.numbers) {
      ++game.counts[n];
      ++s.counts[n];
    }
  }
  s.draws_counted = by_game[0].draws + by_game[1].draws;

  // A number's count is the sum of its independent counts in each game it
  // belongs to: numbers 1..36 belong to both games, 37..42 to the second.
  CountChances both_games = {1.0};
  CountChances second_game = {1.0};
  for (const GameCounts& game : by_game) {
    if (game.draws == 0) continue;
    const double p = static_cast<double>(kNumbersPerDraw) / game.numbers;
    const CountChances one_number = BinomialChances(game.draws, p);
    both_games = SumChances(both_games, one_number);
    if (game.numbers == 42) second_game = SumChances(second_game, one_number);
    for (int n = 1; n <= game.numbers; ++n) s.expected[n] += game.draws * p;
  }
  const CountRange both_range = CentralRange(both_games);
  const CountRange second_range = CentralRange(second_game);
  for (int n = 1; n <= 42; ++n) {
    s.ranges[n] = n <= 36 ? both_range : second_range;
    s.expected_outside += s.ranges[n].chance_outside;
    if (!s.ranges[n].Holds(s.counts[n])) s.outside.push_back(n);
  }

  double statistic = 0;
  int degrees = 0;
  for (const GameCounts& game : by_game) {
    if (game.draws == 0) continue;
    const double expected = static_cast<double>(kNumbersPerDraw) * game.draws / game.numbers;
    GameFrequencyTest t{game.numbers, game.draws, expected, GameTest(game)};
    if (t.test) {
      statistic += t.test->statistic;
      degrees += t.test->degrees_of_freedom;
    }
    s.games.push_back(t);
  }
  s.test = ChiSquareOf(statistic, degrees);
  return s;
}

}  // namespace

FrequencyStats ComputeFrequencyStats(const DrawHistory& history, int time_period) {
  Require(time_period >= 1 && time_period <= 5, "the frequency analyzer offers periods 1..5");
  // Working row r holds archive index DrawCount - 209 + r.
  const int first = history.DrawCount() - kNextDrawRow + PeriodFirstRow[time_period];
  return StatsOverDraws(history, first, history.LastDrawIndex());
}

FrequencyStats ComputeFrequencyChartStats(const DrawHistory& history, int selected_draw) {
  return StatsOverDraws(history, 0, selected_draw);
}

}  // namespace zentavo::statistics
