#pragma once

#include <optional>
#include <vector>

// The few distributions the statistics need, taken from Boost.Math, in the
// shapes the reports use.
namespace zentavo::statistics {

// The chance of each count 0, 1, 2, ... (entry k for count k).
using CountChances = std::vector<double>;

CountChances BinomialChances(int trials, double p);
// The chances of the sum of two independent counts.
CountChances SumChances(const CountChances& a, const CountChances& b);

// A range of counts that a fair draw misses with a chance of at most 2.5%
// on either side: P(count < low) <= 2.5% and P(count > high) <= 2.5%, each
// end as tight as that allows.
struct CountRange {
  int low = 0;
  int high = 0;
  double chance_outside = 0;  // P(count < low) + P(count > high)

  bool Holds(int count) const { return count >= low && count <= high; }
};

CountRange CentralRange(const CountChances& chances);

struct ChiSquareTest {
  double statistic = 0;
  int degrees_of_freedom = 0;
  double p_value = 1;  // P(a chi-square variable >= statistic)
};

// None when there are no degrees of freedom.
std::optional<ChiSquareTest> ChiSquareOf(double statistic, int degrees_of_freedom);

// P(|T| >= |t|) for Student's t with the given degrees of freedom (>= 1).
double TwoSidedStudentP(double t, int degrees_of_freedom);

}  // namespace zentavo::statistics
