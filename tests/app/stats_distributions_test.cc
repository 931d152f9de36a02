/*
 * Checks the count ranges, the summed count chances and the two tail probabilities against values
 * found another way. The binomial tests build their own probabilities with DirectBinomial and add
 * up the tails with SumBelow and SumAbove, so an error in the tested code cannot hide in the
 * reference. The chi-square and Student tests use printed critical values instead. The tests share
 * no state and can run in any order.
 */
#include "statistics/stats_distributions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zentavo::statistics {
namespace {

// Binomial probabilities by the recurrence P(k+1) = P(k) (n-k)/(k+1) p/(1-p),
// in long double, sharing nothing with Boost.
std::vector<long double> DirectBinomial(int n, long double p) {
  std::vector<long double> pmf(n + 1);
  // The recurrence multiplies up from this term, so it must not underflow to zero. For 3000 trials
  // at 1/7 it is near 1e-201.
  pmf[0] = std::pow(1 - p, static_cast<long double>(n));
  // The product starts from a long double, so (n - k) / (k + 1) is never an integer division.
  for (int k = 0; k < n; ++k) pmf[k + 1] = pmf[k] * (n - k) / (k + 1) * p / (1 - p);
  return pmf;
}

// The count x itself is not included, so a range starting at 0 has nothing below it.
long double SumBelow(const std::vector<long double>& pmf, int x) {
  long double sum = 0;
  for (int k = 0; k < x && k < static_cast<int>(pmf.size()); ++k) sum += pmf[k];
  return sum;
}

long double SumAbove(const std::vector<long double>& pmf, int x) {
  long double sum = 0;
  for (int k = x + 1; k < static_cast<int>(pmf.size()); ++k) sum += pmf[k];
  return sum;
}

TEST(CentralRange, EachEndIsTheTightestThatLeavesAtMostTwoAndAHalfPercentOutside) {
  struct Case {
    int trials;
    double p;
  } cases[] = {{208, 1.0 / 7}, {104, 1.0 / 7}, {12, 1.0 / 7},  {36, 5.0 / 41},
               {741, 1.0 / 6}, {1, 1.0 / 7},   {3000, 1.0 / 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.trials << " trials, p = " << c.p);
    const std::vector<long double> pmf = DirectBinomial(c.trials, c.p);
    const CountRange range = CentralRange(BinomialChances(c.trials, c.p));
    EXPECT_LE(SumBelow(pmf, range.low), 0.025L);
    // For one trial at 1/7 the range is 0..1: raising the low end to 1 would leave 6/7 below, and
    // lowering the high end to 0 would leave 1/7 above.
    EXPECT_GT(SumBelow(pmf, range.low + 1), 0.025L);  // one higher would leave too much below
    EXPECT_LE(SumAbove(pmf, range.high), 0.025L);
    EXPECT_GT(SumAbove(pmf, range.high - 1), 0.025L);
    // Counts are whole, so the chance outside is usually less than 5%; the range must report the
    // real figure.
    EXPECT_NEAR(range.chance_outside,
                static_cast<double>(SumBelow(pmf, range.low) + SumAbove(pmf, range.high)), 1e-12);
  }
}

TEST(CentralRange, WorkedValues) {
  // Two years of draws: 208 draws, each number expected 29.7 times.
  const CountRange two_years = CentralRange(BinomialChances(208, 1.0 / 7));
  EXPECT_EQ(two_years.low, 20);
  EXPECT_EQ(two_years.high, 40);
  // No draw at all: the count is surely 0.
  const CountRange none = CentralRange(BinomialChances(0, 1.0 / 7));
  EXPECT_EQ(none.low, 0);
  EXPECT_EQ(none.high, 0);
  EXPECT_EQ(none.chance_outside, 0);
}

TEST(SumChances, TwoCountsOfTheSameChanceAddUpToOneBinomial) {
  // Counts of 0..30 and 0..45 add up to 0..75, so the result has 76 entries. It is a single
  // binomial only because both chances are 0.2.
  const CountChances sum = SumChances(BinomialChances(30, 0.2), BinomialChances(45, 0.2));
  const std::vector<long double> direct = DirectBinomial(75, 0.2L);
  ASSERT_EQ(sum.size(), direct.size());
  for (size_t k = 0; k < sum.size(); ++k)
    EXPECT_NEAR(sum[k], static_cast<double>(direct[k]), 1e-14) << k;
}

TEST(ChiSquare, UpperTailsMatchTheTables) {
  // Critical values of the chi-square table, to three decimals.
  struct Case {
    int df;
    double value;
    double tail;
  } cases[] = {{1, 3.841, 0.05},   {10, 18.307, 0.05}, {41, 56.942, 0.05},
               {35, 57.342, 0.01}, {76, 97.351, 0.05}, {4, 13.277, 0.01}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "df " << c.df);
    auto test = ChiSquareOf(c.value, c.df);
    ASSERT_TRUE(test.has_value());
    // The critical values are rounded to three decimals, so the tail can match only to about 1e-4.
    EXPECT_NEAR(test->p_value, c.tail, 1e-4);
  }
  // Zero degrees of freedom leave nothing to test, which gives an empty result, not a p-value of
  // 1.
  EXPECT_FALSE(ChiSquareOf(3.0, 0).has_value());
  EXPECT_DOUBLE_EQ(ChiSquareOf(0.0, 5)->p_value, 1.0);
}

TEST(StudentT, TwoSidedTailsMatchTheTables) {
  struct Case {
    int df;
    double t;
    double p;
  } cases[] = {{1, 12.706, 0.05}, {10, 2.228, 0.05},   {24, 2.064, 0.05},
               {50, 2.678, 0.01}, {206, 1.9715, 0.05}, {10, -3.169, 0.01}};
  for (const Case& c : cases) {
    // The case with t = -3.169 shows that the sign does not matter: both tails are counted.
    EXPECT_NEAR(TwoSidedStudentP(c.t, c.df), c.p, 1e-4) << "df " << c.df;
  }
  EXPECT_DOUBLE_EQ(TwoSidedStudentP(0, 10), 1.0);
}

}  // namespace
}  // namespace zentavo::statistics
