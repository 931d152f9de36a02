/*
 * Fits a straight line to the hits of one number in each of five periods and turns the result into
 * ready-made texts and pixel positions. ComputeRegressionFigures marks the hits for all working
 * rows first, since FitPeriod reads them for its own span of rows. Signs in the texts come from
 * whole-number sums, the magnitudes from doubles.
 */
#include "analyses/regression_analyzer_figures.h"

#include <cmath>
#include <cstdio>

#include "history/require.h"

namespace zentavo {

namespace {

constexpr double kHitHeight = 270.0;  // pixels of a frequency of 1

std::string PadLeft(const std::string& text, size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// The window draws exactly width characters of a field.
std::string Drawn(const std::string& text, size_t width) { return text.substr(0, width); }

// The squared sums are added onto what out holds, so out must come in freshly zeroed.
void FitPeriod(const RegressionFigures& f, int p, RegressionPeriodFigures& out) {
  out.period = p;
  out.first_row = PeriodFirstRow[p];
  out.N = PeriodDrawCount[p];
  const int n = out.N;
  // Place k = 1 is working row first_row, which sits at hits[first_row - 1].
  auto y_at = [&](int k) { return f.hits[out.first_row + k - 2] ? 1.0 : 0.0; };

  double sum_x = 0;
  long hits = 0, weighted_hits = 0;  // the sums of y and of k·y, whole numbers
  for (int k = 1; k <= n; ++k) {
    const int y = f.hits[out.first_row + k - 2] ? 1 : 0;
    sum_x += k;
    hits += y;
    weighted_hits += k * y;
  }
  // The slope and the correlation have the sign of Sxy, and N·Sxy is this
  // whole number: their texts take the sign from it, not from doubles whose
  // rounding may leave a residue either side of zero.
  const long n_sxy = n * weighted_hits - n * (n + 1L) / 2 * hits;
  out.mx = sum_x / n;
  out.my = static_cast<double>(hits) / n;
  for (int k = 1; k <= n; ++k) {
    const double dx = k - out.mx;
    const double dy = y_at(k) - out.my;
    out.Sxy += dx * dy;
    out.Sxx += dx * dx;
    out.Syy += dy * dy;
  }
  out.b = out.Sxy / out.Sxx;
  out.a = out.my - out.b * out.mx;
  out.e = n * out.b + out.a;

  const double cov = out.Sxy / n;
  const double sx = std::sqrt(out.Sxx / n);
  const double sy = std::sqrt(out.Syy / n);
  std::string correlation = "--.---";
  std::string percentage = "--.---";
  // With no hits or only hits, my is exactly 0 or 1, every dy is 0 and so is sy. The correlation
  // would then divide by zero, so r stays unset and the dashes remain.
  if (sx != 0 && sy != 0) {
    out.r = cov / sx / sy;
    correlation = SignedFixedText(*out.r, 4, n_sxy);
    percentage = FixedText(*out.r * *out.r * 100, 3);
  }
  out.correlation = Drawn(PadLeft(correlation, 8), 8);
  out.percentage = Drawn("{" + PadLeft(percentage, 6) + "%}", 9);

  // e - a is n times the slope, so this is b again; the text shows it per thousand draws, 0.00245
  // as 2.45.
  const double per_draw = (out.e - out.a) / n;
  const std::string factor =
      std::fabs(per_draw) < 10 ? SignedFixedText(per_draw * 1000, 2, n_sxy) : " ---.--";
  out.factor = Drawn(PadLeft(factor, 7), 7);
  out.frequency = Drawn(PadLeft(FixedText(out.my * 100, 2), 5) + "%", 6);

  out.ya = static_cast<int>(std::trunc(kHitHeight * out.a));
  out.ye = static_cast<int>(std::trunc(kHitHeight * out.e));
  // Each period has its own level, from y 297 for period 1 up to 161 for period 5.
  out.base = 365 - 34 * (p + 1);
  out.line_left_x = 3 * out.first_row + 6;
  // The right end stays at base, so the left end carries the whole difference: with a = 0.1 and e
  // = 0.2, ya is 27 and ye is 54, and the line starts 27 pixels below base and rises to it.
  out.line_left_y = out.base + out.ye - out.ya;
}

}  // namespace

std::string FixedText(double value, int decimals) {
  // signbit also catches -0.0, which snprintf would show with a minus.
  Require(!std::signbit(value), "a figure that may be negative needs SignedFixedText");
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

std::string SignedFixedText(double value, int decimals, long exact_sign) {
  // A value of -0.00001 with exact_sign -3 gives -0.0000 at four decimals; with exact_sign 0 the
  // same value gives 0.0000.
  return (exact_sign < 0 ? "-" : "") + FixedText(std::fabs(value), decimals);
}

RegressionFigures ComputeRegressionFigures(const DrawHistory& history, int tested_number) {
  Require(tested_number >= 1 && tested_number <= 42, "TestedNumber is 1..42");
  RegressionFigures f;
  f.number = tested_number;
  for (int row = 1; row <= kWorkingRows; ++row) {
    f.hits[row - 1] = history.WorkingCopy(row).Contains(tested_number);
  }
  for (int p = 1; p <= 5; ++p) FitPeriod(f, p, f.periods[p - 1]);
  return f;
}

void WriteFiguresJson(JsonWriter& json, const RegressionFigures& f) {
  json.Key("number").Int(f.number).Key("periods").BeginArray();
  for (const RegressionPeriodFigures& p : f.periods) {
    json.BeginObject().Key("period").Int(p.period).Key("N").Int(p.N);
    json.Key("mx").Real(p.mx).Key("my").Real(p.my);
    json.Key("Sxx").Real(p.Sxx).Key("Sxy").Real(p.Sxy).Key("Syy").Real(p.Syy);
    json.Key("b").Real(p.b).Key("a").Real(p.a).Key("e").Real(p.e);
    json.Key("r");
    if (p.r) {
      json.Real(*p.r);
    } else {
      json.Null();
    }
    json.Key("texts").BeginObject();
    json.Key("correlation").String(p.correlation).Key("percentage").String(p.percentage);
    json.Key("factor").String(p.factor).Key("frequency").String(p.frequency);
    json.EndObject().EndObject();
  }
  json.EndArray();
}

}  // namespace zentavo
