#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

// The four texts of one regression period worked out in whole numbers: with
// x = 1..N and y = 0 or 1, N·Sxy, N·Sxx and N·Syy are integers, and the
// factor, the square of the correlation and the frequency are ratios of
// them, so each is rounded exactly, and the correlation by comparing squares.
namespace zentavo::regression_testing {

using Wide = __int128;

struct PeriodTexts {
  std::string factor, correlation, percentage, frequency;  // as drawn: 7, 8, 9, 6 characters
};

// numerator / denominator (both >= 0) rounded to a whole number; a half
// would be decided by how doubles happen to round, so none may occur.
inline Wide RoundedRatio(Wide numerator, Wide denominator) {
  const bool half = (2 * numerator) % denominator == 0 && (2 * numerator / denominator) % 2 == 1;
  EXPECT_FALSE(half) << "an exact half: the oracle cannot tell how it is written";
  return (2 * numerator + denominator) / (2 * denominator);
}

// The whole number q nearest to sqrt(numerator / denominator).
inline Wide RoundedRoot(Wide numerator, Wide denominator) {
  Wide q = 0;
  // (q + 1/2)^2 <= numerator / denominator: q is still too small.
  while ((2 * q + 1) * (2 * q + 1) * denominator <= 4 * numerator) ++q;
  return q;
}

inline std::string Decimal(bool negative, Wide scaled, int decimals) {
  long long unit = 1;
  for (int i = 0; i < decimals; ++i) unit *= 10;
  const long long value = static_cast<long long>(scaled);
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%s%lld.%0*lld", negative ? "-" : "", value / unit, decimals,
                value % unit);
  return buffer;
}

inline std::string PadLeft(const std::string& text, size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// A field is drawn in exactly width characters: an overlong text loses its
// rightmost ones.
inline std::string Field(const std::string& text, size_t width) {
  return PadLeft(text, width).substr(0, width);
}

// y[k - 1] is 1 when the k-th draw of the period held the number.
inline PeriodTexts ExactPeriodTexts(const std::vector<int>& y) {
  const Wide n = static_cast<Wide>(y.size());
  Wide hits = 0, weighted = 0;
  for (size_t k = 1; k <= y.size(); ++k) {
    hits += y[k - 1];
    weighted += static_cast<Wide>(k) * y[k - 1];
  }
  const Wide n_sxy = n * weighted - n * (n + 1) / 2 * hits;
  const Wide n_sxx = n * n * (n * n - 1) / 12;
  const Wide n_syy = n * hits - hits * hits;
  const bool negative = n_sxy < 0;
  const Wide magnitude = negative ? -n_sxy : n_sxy;

  PeriodTexts t;
  // 1000·b = 1000·Sxy/Sxx, in hundredths; |b| < 1 keeps it clear of " ---.--".
  t.factor = Field(Decimal(negative, RoundedRatio(100000 * magnitude, n_sxx), 2), 7);
  std::string correlation = "--.---", percentage = "--.---";
  if (n_syy != 0) {
    // r^2 = (N·Sxy)^2 / (N·Sxx · N·Syy).
    const Wide square = magnitude * magnitude, product = n_sxx * n_syy;
    correlation = Decimal(negative, RoundedRoot(100000000 * square, product), 4);
    percentage = Decimal(false, RoundedRatio(100000 * square, product), 3);
  }
  t.correlation = Field(correlation, 8);
  t.percentage = Field("{" + PadLeft(percentage, 6) + "%}", 9);
  t.frequency = Field(PadLeft(Decimal(false, RoundedRatio(10000 * hits, n), 2), 5) + "%", 6);
  return t;
}

}  // namespace zentavo::regression_testing
