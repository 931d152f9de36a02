/*
 * Fits a least-squares line to a number's hits, 1 for drawn and 0 for not, against the place in
 * the period, once per period, and tests the slope against zero. An early return leaves the
 * optional fields empty.
 */
#include "statistics/stats_regression.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "history/periods.h"
#include "statistics/stats_distributions.h"

namespace zentavo::statistics {

namespace {

RegressionPeriodStats PeriodStats(const DrawHistory& history, int tested_number, int period) {
  RegressionPeriodStats s;
  s.period = period;
  const int first = history.DrawCount() - kNextDrawRow + PeriodFirstRow[period];
  std::vector<double> x, y;
  for (int i = first; i <= history.LastDrawIndex(); ++i) {
    const DrawRecord& r = history.Archive(i);
    if (!s.left_out.Counted(ClassifyDraw(i, r))) continue;
    x.push_back(i - first + 1);
    y.push_back(r.Contains(tested_number) ? 1 : 0);
    if (y.back() == 1) ++s.hits;
  }
  const int n = static_cast<int>(x.size());
  s.draws_counted = n;
  // A single point has no spread in x, so the slope would divide by sxx = 0.
  if (n < 2) return s;
  double mx = 0, my = 0;
  for (int k = 0; k < n; ++k) {
    mx += x[k];
    my += y[k];
  }
  mx /= n;
  my /= n;
  double sxx = 0, sxy = 0, syy = 0;
  for (int k = 0; k < n; ++k) {
    sxx += (x[k] - mx) * (x[k] - mx);
    sxy += (x[k] - mx) * (y[k] - my);
    syy += (y[k] - my) * (y[k] - my);
  }
  s.slope = sxy / sxx;
  if (n < 3 || s.hits == 0 || s.hits == n) return s;
  s.degrees_of_freedom = n - 2;
  // Hits 0, 0, 1 give sxx = 2, sxy = 1 and syy = 2/3, so slope 0.5, residual 1/6, error 0.289 and
  // t = 1.73. Rounding could push the difference below 0, where the root fails, hence the max.
  const double residual = std::max(syy - s.slope * sxy, 0.0);
  s.standard_error = std::sqrt(residual / s.degrees_of_freedom / sxx);
  if (*s.standard_error == 0) {
    s.standard_error.reset();
    return s;
  }
  s.t = s.slope / *s.standard_error;
  s.p_value = TwoSidedStudentP(*s.t, s.degrees_of_freedom);
  return s;
}

}  // namespace

RegressionStats ComputeRegressionStats(const DrawHistory& history, int tested_number) {
  RegressionStats s;
  s.number = tested_number;
  for (int p = 1; p <= 5; ++p) s.periods[p - 1] = PeriodStats(history, tested_number, p);
  return s;
}

}  // namespace zentavo::statistics
