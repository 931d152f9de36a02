/*
 * Supplies the chance calculations behind the statistics. Count distributions are plain vectors
 * indexed by count: BinomialChances makes one, SumChances combines two, and CentralRange cuts the
 * unlikely ends off the result. The remaining functions turn a test statistic into a p-value.
 */
#include "statistics/stats_distributions.h"

#include <algorithm>
#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <cmath>

namespace zentavo::statistics {

CountChances BinomialChances(int trials, double p) {
  const boost::math::binomial_distribution<double> law(trials, p);
  CountChances chances(static_cast<size_t>(trials) + 1);
  for (int k = 0; k <= trials; ++k) chances[k] = boost::math::pdf(law, k);
  return chances;
}

// Adds the product of each pair of chances to the entry for the sum of their counts: {0.5, 0.5}
// with itself gives {0.25, 0.5, 0.25}. {1.0}, a count that is surely 0, leaves the other operand
// unchanged. Neither input may be empty.
CountChances SumChances(const CountChances& a, const CountChances& b) {
  CountChances sum(a.size() + b.size() - 1, 0.0);
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] == 0) continue;
    for (size_t j = 0; j < b.size(); ++j) sum[i + j] += a[i] * b[j];
  }
  return sum;
}

// Drops counts from each end while their summed chance stays within the tail. For 10 trials at
// 0.5, counts 0 and 1 sum to about 0.011 and adding count 2 would give 0.055, so the range is
// 2..8. At least one count always remains.
CountRange CentralRange(const CountChances& chances) {
  constexpr double kTail = 0.025;
  const int last = static_cast<int>(chances.size()) - 1;
  CountRange range;
  double below = 0;
  int low = 0;
  while (low < last && below + chances[low] <= kTail) below += chances[low++];
  double above = 0;
  int high = last;
  while (high > low && above + chances[high] <= kTail) above += chances[high--];
  range.low = low;
  range.high = high;
  range.chance_outside = below + above;
  return range;
}

std::optional<ChiSquareTest> ChiSquareOf(double statistic, int degrees_of_freedom) {
  if (degrees_of_freedom < 1) return std::nullopt;
  const boost::math::chi_squared_distribution<double> law(degrees_of_freedom);
  ChiSquareTest test;
  test.statistic = statistic;
  test.degrees_of_freedom = degrees_of_freedom;
  // The complement keeps precision for tiny p-values, where 1 - cdf would round to 0.
  test.p_value = boost::math::cdf(boost::math::complement(law, std::max(statistic, 0.0)));
  return test;
}

double TwoSidedStudentP(double t, int degrees_of_freedom) {
  const boost::math::students_t_distribution<double> law(degrees_of_freedom);
  return 2 * boost::math::cdf(boost::math::complement(law, std::fabs(t)));
}

}  // namespace zentavo::statistics
