/*
 * Checks the regression analyzer from its figures through its painting to its window. Expected
 * numbers come from a second calculation: HitsFromArchive turns the newest draws into 0/1 values,
 * and FitFromRawSums or ExactPeriodTexts derives the line or its texts from them, to be set
 * against ComputeRegressionFigures. SevenInSixWeeksAt builds histories small enough to work by
 * hand. The paint tests pass figures to Render and read texts, colours and pixel rows back from
 * the surface, and the window tests look at what the running system has painted. Loops number the
 * periods 1 to 5, while the figures store them from index 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analyses/chart_colors.h"
#include "analyses/regression_analyzer_figures.h"
#include "analyses/regression_analyzer_paint.h"
#include "chart_common_fixtures.h"
#include "exact_regression_texts.h"
#include "history/draw_history.h"
#include "history/journal.h"
#include "platform/canvas.h"
#include "platform/surface.h"
#include "system_fixture.h"

namespace zentavo {
namespace {

using chart_testing::CountColor;
using chart_testing::Draw;
using chart_testing::FromRows;
using chart_testing::RandomArchive;
using chart_testing::RowsOf;
using chart_testing::ShowsText;
using chart_testing::Span;
using chart_testing::WithOlderDraws;
using chart_testing::kLengths;

using namespace chart_colors::regression_analyzer;

// Calling Render with a set of figures runs the paint function on them and hands back the surface,
// so pixels can be read without opening a window.
constexpr auto Render = chart_testing::Rendered<RegressionFigures, PaintRegressionAnalyzer>;

// The fit from the raw sums, without the means.
struct RawFit {
  // With x running from 1 to n, b is the slope, a the line's value at x = 0 and e its value at x =
  // n. Hits at places 7 to 12 of 12 draws give b = 216/1716, about 0.1259, a about -0.318 and e
  // about 1.192.
  double b, a, e;
  // False when all values are equal, as for a number drawn every time or never: r would then
  // divide by zero. FitFromRawSums sets r to 0 in that case, so r means something only while this
  // is true.
  bool defined;
  double r;
};

// Needs at least two values: with a single one n * sxx - sx * sx is 0 and the slope has no
// meaning.
RawFit FitFromRawSums(const std::vector<int>& y) {
  const double n = static_cast<double>(y.size());
  double sx = 0, sy = 0, sxy = 0, sxx = 0, syy = 0;
  for (size_t i = 0; i < y.size(); ++i) {
    const double x = static_cast<double>(i + 1);
    sx += x;
    sy += y[i];
    sxy += x * y[i];
    sxx += x * x;
    syy += y[i] * y[i];
  }
  RawFit fit;
  fit.b = (n * sxy - sx * sy) / (n * sxx - sx * sx);
  fit.a = (sy - fit.b * sx) / n;
  fit.e = fit.a + fit.b * n;
  // Hits of 0 and 1 make every sum a whole number that a double holds exactly, so comparing vy
  // with zero needs no tolerance. Six hits in 12 draws give 12 * 6 - 6 * 6 = 36.
  const double vy = n * syy - sy * sy;
  fit.defined = vy != 0;
  fit.r = fit.defined ? (n * sxy - sx * sy) / std::sqrt((n * sxx - sx * sx) * vy) : 0;
  return fit;
}

// Drawn-or-not for the newest N archive draws, oldest first.
std::vector<int> HitsFromArchive(const DrawHistory& h, int number, int draws) {
  // The newest draw is at DrawCount() - 1, so the loop begins the wanted number of draws before
  // the end. Asking for more draws than the history holds would make the first index negative.
  std::vector<int> y;
  for (int i = h.DrawCount() - draws; i < h.DrawCount(); ++i) {
    const auto& v = h.Archive(i).numbers;
    y.push_back(std::find(v.begin(), v.end(), number) != v.end());
  }
  return y;
}

// Working copy of 208 draws: the tested number 7 at the given places k
// (1..12) of the six-week period, never elsewhere.
DrawHistory SevenInSixWeeksAt(const std::vector<int>& places) {
  // Place k lands on index 195 + k: place 1 on 196 and place 12 on 207, the newest draw. Place 13
  // would already lie past the end of the rows.
  std::vector<DrawRecord> rows(208, Draw({1, 2, 3, 4, 5, 6}));
  for (int k : places) rows[196 + k - 1] = Draw({1, 2, 3, 4, 5, 7});
  return WithOlderDraws(rows, 12);
}

TEST(RegressionFiguresTest, StatisticsAgreeWithTheRawSumFormulas) {
  const DrawHistory histories[] = {DrawHistory::BuiltIn(),
                                   DrawHistory::FromArchive(RandomArchive(555, 21))};
  for (const DrawHistory& h : histories) {
    for (int number = 1; number <= 42; ++number) {
      const RegressionFigures f = ComputeRegressionFigures(h, number);
      const std::vector<int> all = HitsFromArchive(h, number, 208);
      for (int row = 1; row <= 208; ++row) ASSERT_EQ(f.hits[row - 1], all[row - 1] == 1);
      // p indexes kLengths directly but periods with p - 1. Each period numbers its own draws from
      // 1, so the mean of x is (N + 1) / 2, or 6.5 for 12 draws.
      for (int p = 1; p <= 5; ++p) {
        const RegressionPeriodFigures& s = f.periods[p - 1];
        const std::vector<int> y = HitsFromArchive(h, number, kLengths[p]);
        const RawFit fit = FitFromRawSums(y);
        SCOPED_TRACE("number " + std::to_string(number) + " period " + std::to_string(p));
        EXPECT_EQ(s.N, kLengths[p]);
        EXPECT_NEAR(s.mx, (kLengths[p] + 1) / 2.0, 1e-12);
        EXPECT_NEAR(s.my, std::count(y.begin(), y.end(), 1) / double(kLengths[p]), 1e-12);
        EXPECT_NEAR(s.b, fit.b, 1e-12);
        // The bound is wider than for b because a and e multiply the slope by a mean or a length,
        // up to 208, and its rounding error grows with it.
        EXPECT_NEAR(s.a, fit.a, 1e-10);
        EXPECT_NEAR(s.e, fit.e, 1e-10);
        // This must be an ASSERT: the branch below dereferences s.r on the strength of fit.defined
        // alone, which is valid only if both agree.
        ASSERT_EQ(s.r.has_value(), fit.defined);
        if (fit.defined) {
          EXPECT_NEAR(*s.r, fit.r, 1e-12);
        }
      }
    }
  }
}

TEST(RegressionFiguresTest, TextsAreTheRoundedFiguresInTheirWidths) {
  const DrawHistory h = DrawHistory::BuiltIn();
  for (int number = 1; number <= 42; ++number) {
    // The loop binds to a data member of the returned temporary, which keeps the whole result
    // alive until the loop ends. Going through a function that returns a reference would not.
    for (const RegressionPeriodFigures& s : ComputeRegressionFigures(h, number).periods) {
      ASSERT_EQ(s.correlation.size(), 8u);
      ASSERT_EQ(s.percentage.size(), 9u);
      ASSERT_EQ(s.factor.size(), 7u);
      ASSERT_EQ(s.frequency.size(), 6u);
      EXPECT_EQ(s.percentage.front(), '{');
      EXPECT_EQ(s.percentage.substr(7), "%}");
      EXPECT_EQ(s.frequency.back(), '%');
      // stod skips the leading blanks and stops at a percent sign. Each bound is half a unit of
      // the last printed place, 0.005 for two decimals, plus a little for rounding in the doubles.
      EXPECT_NEAR(std::stod(s.factor), 1000 * s.b, 0.005 + 1e-9);
      EXPECT_NEAR(std::stod(s.frequency), 100 * s.my, 0.005 + 1e-9);
      if (s.r) {
        EXPECT_NEAR(std::stod(s.correlation), *s.r, 0.00005 + 1e-12);
        EXPECT_NEAR(std::stod(s.percentage.substr(1, 6)), 100 * *s.r * *s.r, 0.0005 + 1e-12);
      } else {
        EXPECT_EQ(s.correlation, "  --.---");
      }
    }
  }
}

// Six drawings in the six weeks' newer half: Sxx 143, Sxy 18, Syy 3, so
// b = 18/143, r^2 = 324/429. In the older half Sxy is -18.
void ExpectExactTexts(const DrawHistory& h) {
  // Stricter than the half-unit bounds above: the expected texts are derived from the hits alone,
  // so a figure rounded to the wrong side of a tie fails here.
  for (int number = 1; number <= 42; ++number) {
    const RegressionFigures f = ComputeRegressionFigures(h, number);
    for (int p = 1; p <= 5; ++p) {
      const RegressionPeriodFigures& s = f.periods[p - 1];
      const regression_testing::PeriodTexts exact =
          regression_testing::ExactPeriodTexts(HitsFromArchive(h, number, kLengths[p]));
      SCOPED_TRACE("number " + std::to_string(number) + " period " + std::to_string(p));
      EXPECT_EQ(s.factor, exact.factor);
      EXPECT_EQ(s.correlation, exact.correlation);
      EXPECT_EQ(s.percentage, exact.percentage);
      EXPECT_EQ(s.frequency, exact.frequency);
    }
  }
}

// All 210 rows of the built-in history, 42 numbers by 5 periods.
TEST(RegressionFiguresTest, TextsAreTheExactlyRoundedFigures) {
  ExpectExactTexts(DrawHistory::BuiltIn());
  ExpectExactTexts(DrawHistory::FromArchive(RandomArchive(555, 21)));
}

// Two corrections give number 26 a two-year N·Sxy of -312, so Sxy = -1.5
// and 1000·b = -1500/749892, about -0.002: a negative slope, however small,
// keeps its sign.
constexpr const char* kTinyNegativeSlopeJournal =
    "zentavo-journal 1\n"
    "correct 1172 5 7 10 15 23 26 5008f325\n"
    "correct 1376 7 14 26 32 33 38 7d7d6ba1\n";

DrawHistory WithTinyNegativeSlopeFor26() {
  DrawHistory h = DrawHistory::BuiltIn();
  // Both corrections have to be applied, or callers would test the plain built-in history. An
  // ASSERT cannot stand here because the function returns a value.
  EXPECT_EQ(ReplayJournal(kTinyNegativeSlopeJournal, h).AppliedCount(), 2);
  return h;
}

TEST(RegressionFiguresTest, ATinyNegativeSlopeIsWrittenWithItsSign) {
  const DrawHistory h = WithTinyNegativeSlopeFor26();
  const RegressionPeriodFigures s = ComputeRegressionFigures(h, 26).periods[0];
  EXPECT_NEAR(s.Sxy, -1.5, 1e-9);
  EXPECT_EQ(s.factor, "  -0.00");
  EXPECT_EQ(s.correlation, " -0.0003");
  ExpectExactTexts(h);
}

TEST(RegressionFiguresTest, HandWorkedSixWeekPeriods) {
  struct Case {
    std::vector<int> places;
    const char *correlation, *percentage, *factor, *frequency;
  };
  const Case cases[] = {
      {{7, 8, 9, 10, 11, 12}, "  0.8690", "{75.524%}", " 125.87", "50.00%"},
      {{1, 2, 3, 4, 5, 6}, " -0.8690", "{75.524%}", "-125.87", "50.00%"},
      {{}, "  --.---", "{--.---%}", "   0.00", " 0.00%"},
      // Drawn every time: "100.00%" loses its "%" to the six drawn characters.
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "  --.---", "{--.---%}", "   0.00", "100.00"},
  };
  for (const Case& c : cases) {
    // For hits at 7 to 12, Sxy is 57 - 6 * 6.5 = 18 and r is 18 / sqrt(143 * 3) = 0.8690; hits at
    // 1 to 6 add up to 21 and give -18. With all or no draws hit there is no spread, so dashes
    // replace r while the slope is zero.
    const RegressionPeriodFigures s =
        ComputeRegressionFigures(SevenInSixWeeksAt(c.places), 7).periods[4];
    EXPECT_EQ(s.correlation, c.correlation);
    EXPECT_EQ(s.percentage, c.percentage);
    EXPECT_EQ(s.factor, c.factor);
    EXPECT_EQ(s.frequency, c.frequency);
  }
}

TEST(RegressionFiguresTest, LinesRiseFallOrLieFlat) {
  const RegressionPeriodFigures rising =
      ComputeRegressionFigures(SevenInSixWeeksAt({7, 8, 9, 10, 11, 12}), 7).periods[4];
  const RegressionPeriodFigures falling =
      ComputeRegressionFigures(SevenInSixWeeksAt({1, 2, 3, 4, 5, 6}), 7).periods[4];
  // Screen y grows downwards: a rising line starts below its right end.
  EXPECT_GT(rising.line_left_y, rising.base);
  EXPECT_LT(falling.line_left_y, falling.base);
  // b = -18/143: a = 0.5 + 6.5 * 18/143, e = a - 12 * 18/143.
  EXPECT_EQ(falling.ya, 355);
  EXPECT_EQ(falling.ye, -51);
  // The left end is base + ye - ya = -245, above the top edge of the surface, so a steep line may
  // start outside it.
  EXPECT_EQ(falling.line_left_y, 161 - 51 - 355);

  const RegressionFigures never = ComputeRegressionFigures(SevenInSixWeeksAt({}), 7);
  // Draws stand three pixels apart from x = 9. The 12-draw period begins at row 197, so its line
  // starts at 9 + 196 * 3 = 597.
  const int left_x[] = {9, 321, 477, 555, 597};
  const int base[] = {297, 263, 229, 195, 161};
  for (int p = 1; p <= 5; ++p) {
    const RegressionPeriodFigures& s = never.periods[p - 1];
    EXPECT_EQ(s.line_left_x, left_x[p - 1]);
    EXPECT_EQ(s.base, base[p - 1]);
    EXPECT_EQ(s.line_left_y, s.base);
    EXPECT_EQ(s.factor, "   0.00");
    EXPECT_EQ(s.frequency, " 0.00%");
  }
}

TEST(RegressionFiguresTest, MissingDrawLowersTheFrequency) {
  std::vector<DrawRecord> rows(208, Draw({7, 8, 9, 10, 11, 12}));
  const RegressionFigures held = ComputeRegressionFigures(FromRows(rows), 7);
  // An empty record still takes up its place in the period: the divisor stays 12 and the frequency
  // becomes 11/12, or 91.67%.
  rows[207] = DrawRecord{};
  const RegressionFigures missing = ComputeRegressionFigures(FromRows(rows), 7);
  EXPECT_FALSE(missing.hits[207]);
  EXPECT_EQ(held.periods[4].frequency, "100.00");
  EXPECT_EQ(missing.periods[4].frequency, "91.67%");
}

// The sign comes from the exact sign given, not from the double: a residue
// of rounding around an exact zero shows no sign, a true negative value
// keeps it however close to zero it rounds.
TEST(RegressionFiguresTest, SignOfFixedTextsIsTheExactSign) {
  struct Case {
    double value;
    int decimals;
    // Only the sign of this number counts, not its size: -1 and -312 both put a minus before a
    // value that rounds to 0.00.
    long exact_sign;
    const char* text;
  };
  const Case cases[] = {
      {-0.0001, 2, -1, "-0.00"},  {-0.004, 2, -312, "-0.00"},    {-0.005001, 2, -1, "-0.01"},
      {-1e-17, 2, 0, "0.00"},     {1e-17, 4, 0, "0.0000"},       {-0.0, 2, 0, "0.00"},
      {0.86904, 4, 18, "0.8690"}, {-0.86904, 4, -18, "-0.8690"}, {-125.874, 2, -1, "-125.87"},
      {0.004, 2, 1, "0.00"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SignedFixedText(c.value, c.decimals, c.exact_sign), c.text) << c.value;
  EXPECT_EQ(FixedText(0.0, 3), "0.000");
  EXPECT_EQ(FixedText(14.4230769, 2), "14.42");
}

TEST(RegressionPaintTest, TextsAsDrawn) {
  // The steep six-week line of this case crosses "Present->", as lines
  // that leave the chart may; the fixed titles are checked on a flat one.
  const Surface flat = Render(ComputeRegressionFigures(SevenInSixWeeksAt({}), 7));
  EXPECT_TRUE(ShowsText(flat, 230, 375, "Frequency and Regression Chart", kTitle));
  EXPECT_TRUE(ShowsText(flat, 10, 3, "Tested Time-Period", kCaptions));
  EXPECT_TRUE(ShowsText(flat, 7, 375, "<-Two Years Ago", kCaptions));
  EXPECT_TRUE(ShowsText(flat, 569, 375, "Present->", kCaptions));
  EXPECT_TRUE(ShowsText(flat, 500, 3, "Tested Number:", kCaptions));
  EXPECT_TRUE(ShowsText(flat, 610, 3, " 7", kTestedNumber));

  const RegressionFigures f = ComputeRegressionFigures(SevenInSixWeeksAt({7, 8, 9, 10, 11, 12}), 7);
  const Surface s = Render(f);
  const char* names[] = {
      "", "Past 2 Years", "Past Year", "Past 6 Months", "Past 3 Months", "Past 6 Weeks"};
  for (int p = 1; p <= 5; ++p) {
    // The text rows are 15 pixels apart, from y = 18 for the two years to y = 78 for the six
    // weeks; the literal 78 in these tests is that last row.
    const int y = 15 * p + 3;
    const Color c = kPeriods[p - 1];
    const RegressionPeriodFigures& t = f.periods[p - 1];
    SCOPED_TRACE(p);
    EXPECT_TRUE(ShowsText(s, 10, y, names[p], c));
    EXPECT_TRUE(ShowsText(s, 130, y, "Reg.Factor=", c));
    EXPECT_TRUE(ShowsText(s, 205, y, t.factor, c));
    EXPECT_TRUE(ShowsText(s, 280, y, "Cor=", c));
    EXPECT_TRUE(ShowsText(s, 310, y, t.correlation, c));
    EXPECT_TRUE(ShowsText(s, 370, y, t.percentage, c));
    EXPECT_TRUE(ShowsText(s, 470, y, "Freq=", c));
    EXPECT_TRUE(ShowsText(s, 510, y, t.frequency, c));
    // A draw holds 6 of the 42 numbers, so 6/42 = 14.29% is expected in each row, whatever the
    // period.
    EXPECT_TRUE(ShowsText(s, 570, y, "{14.29%}", c));
  }
  EXPECT_TRUE(ShowsText(s, 205, 78, " 125.87", kPeriods[4]));
  EXPECT_TRUE(ShowsText(s, 370, 78, "{75.524%}", kPeriods[4]));
}

TEST(RegressionPaintTest, OverlongFrequencyIsCutToSixCharacters) {
  const Surface s = Render(
      ComputeRegressionFigures(SevenInSixWeeksAt({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), 7));
  EXPECT_TRUE(ShowsText(s, 510, 78, "100.00", kPeriods[4]));
  // The next text starts at x = 570, so a seventh character would leave coloured pixels in this
  // gap.
  EXPECT_EQ(CountColor(s, 546, 78, 569, 90, kPeriods[4]), 0);
}

TEST(RegressionPaintTest, DrawingsTimeAxisAndLines) {
  // Drawn in rows 100 and 208 only.
  std::vector<DrawRecord> rows(208, Draw({1, 2, 3, 4, 5, 6}));
  // Row n is drawn at x = 9 + 3 * (n - 1), which puts row 100 at 306 and row 208 at 630.
  rows[99] = rows[207] = Draw({1, 2, 3, 4, 5, 7});
  const RegressionFigures f = ComputeRegressionFigures(FromRows(rows), 7);
  const Surface s = Render(f);
  // A width-2 pen covers its path and the next pixel right and down.
  for (int x : {306, 307}) {
    EXPECT_EQ(RowsOf(s, x, 90, 367, kHitStrokes).front(), 96);
    EXPECT_EQ(RowsOf(s, x, 366, 372, kTimeTicks), Span(368, 371));
  }
  EXPECT_EQ(s.At(306, 366), kHitStrokes);
  EXPECT_EQ(s.At(308, 200), chart_colors::kBackground);
  EXPECT_EQ(CountColor(s, 303, 96, 304, 365, kHitStrokes), 0);  // row 99: not drawn
  EXPECT_EQ(s.At(630, 200), kHitStrokes);                       // row 208
  // Row 1 holds no 7 and yet has its tick, so ticks do not depend on hits.
  EXPECT_EQ(RowsOf(s, 9, 366, 372, kTimeTicks), Span(368, 371));
  EXPECT_EQ(RowsOf(s, 631, 366, 372, kTimeTicks), Span(368, 371));
  EXPECT_EQ(RowsOf(s, 629, 366, 372, kTimeTicks).size(), 0u);
}

// Never drawn: every line lies flat at its base, three pixels thick, and
// stops at x = 629, one short of the newest draw's column.
TEST(RegressionPaintTest, FlatLinesOfANumberNeverDrawn) {
  // A number without hits has no strokes, so nothing but the lines themselves can colour the
  // points probed below.
  const RegressionFigures f = ComputeRegressionFigures(SevenInSixWeeksAt({}), 7);
  const Surface s = Render(f);
  const int left_x[] = {9, 321, 477, 555, 597};
  for (int p = 1; p <= 5; ++p) {
    const int base = 365 - 34 * (p + 1);
    const Color c = kPeriods[p - 1];
    for (int x : {left_x[p - 1], 629})
      EXPECT_EQ(RowsOf(s, x, 95, 300, c), Span(base - 1, base + 1)) << p;
    EXPECT_EQ(s.At(left_x[p - 1] - 2, base), chart_colors::kBackground) << p;
    EXPECT_EQ(s.At(630, base), chart_colors::kBackground) << p;
  }
}

TEST(RegressionWindowTest, NumberUpFrom42RepaintsForNumber1) {
  testing::SystemFixture sys;
  sys.Press(1001);
  ASSERT_EQ(sys.state().WindowState, 2);
  // Command 600 + n chooses number n, so 642 stands for 42, the highest, from which one step up
  // has to wrap to 1.
  sys.Choose(642);
  ASSERT_EQ(sys.state().TestedNumber, 42);
  EXPECT_EQ(sys.top()->client_surface().pixels(),
            Render(ComputeRegressionFigures(sys.history, 42)).pixels());
  sys.Press(1016);
  EXPECT_EQ(sys.state().TestedNumber, 1);
  // Comparing the whole client area with a fresh rendering also catches anything left over from
  // the chart of number 42.
  EXPECT_EQ(sys.top()->client_surface().pixels(),
            Render(ComputeRegressionFigures(sys.history, 1)).pixels());
}

TEST(RegressionWindowTest, ATinyNegativeSlopeShowsItsSign) {
  testing::SystemFixture sys(WithTinyNegativeSlopeFor26());
  sys.Press(1001);
  sys.Choose(626);
  EXPECT_TRUE(ShowsText(sys.top()->client_surface(), 205, 18, "  -0.00", kPeriods[0]));
}

}  // namespace
}  // namespace zentavo
