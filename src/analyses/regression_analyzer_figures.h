#pragma once

#include <array>
#include <optional>
#include <string>

#include "history/draw_history.h"
#include "history/json_writer.h"
#include "history/periods.h"

namespace zentavo {

// The least-squares fit of drawn-or-not (1 or 0) against the draw's place
// k = 1..N in one period, and the texts and line that show it.
struct RegressionPeriodFigures {
  int period = 0;
  int first_row = 0;
  int N = 0;
  double mx = 0, my = 0;
  double Sxx = 0, Sxy = 0, Syy = 0;
  double b = 0;             // slope
  double a = 0;             // intercept
  double e = 0;             // fitted value at the newest draw
  std::optional<double> r;  // none when the number came in none or all draws
  // Exactly the characters drawn: 8, 9, 7 and 6 of them.
  std::string correlation;  // "  0.1234" or "  --.---"
  std::string percentage;   // "{ 1.523%}" or "{--.---%}"
  std::string factor;       // "   2.45" or " ---.--"
  std::string frequency;    // "14.42%"
  // The regression line, from (line_left_x, line_left_y) to (629, base).
  int ya = 0, ye = 0;
  int line_left_x = 0;
  int line_left_y = 0;
  int base = 0;
};

struct RegressionFigures {
  int number = 0;
  // By working row: hits[r - 1] tells whether row r holds the number.
  std::array<bool, kWorkingRows> hits{};
  std::array<RegressionPeriodFigures, 5> periods;  // codes 1..5 in order
};

// tested_number 1..42.
RegressionFigures ComputeRegressionFigures(const DrawHistory& history, int tested_number);

// value, never negative, fixed-point with the given decimals, rounded.
std::string FixedText(double value, int decimals);

// value fixed-point with the given decimals, rounded, with "-" before it when
// exact_sign is negative, however small the value, and never otherwise.
// exact_sign is a whole number of the value's true sign: the value itself
// may carry a residue of rounding either side of zero.
std::string SignedFixedText(double value, int decimals, long exact_sign);

// The figures as the keys of zentavo-cli report's JSON object.
void WriteFiguresJson(JsonWriter& json, const RegressionFigures& f);

}  // namespace zentavo
