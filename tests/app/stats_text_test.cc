// The readable statistics of every report kind: the sentences a reader
// needs are there, and counts read right for one.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "analyses/regression_analyzer_figures.h"
#include "app/cli/report_table.h"
#include "fair_history.h"

namespace zentavo::statistics {
namespace {

using app_testing::FairArchive;
using app_testing::Record;

// Renders one report kind, named by what, for a selection of number, period and draw. The result
// is used without a check, so what must name a kind that has statistics.
std::string Text(const DrawHistory& history, const std::string& what,
                 cli::ReportSelection selection) {
  return cli::StatisticsOf(what)->text(history, selection);
}

// Whether a count of one stands before a plural: "1 draws", not "11 draws".
bool OneBeforeAPlural(const std::string& text) {
  for (const char* plural : {"draws", "ended gaps", "times", "degrees", "drawings", "gaps"}) {
    const std::string phrase = std::string("1 ") + plural;
    for (size_t at = text.find(phrase); at != std::string::npos; at = text.find(phrase, at + 1)) {
      // A digit or a point before the match means the 1 ends a longer number, as in "11 draws" or
      // "0.1 draws", and the search goes on behind it. A match at the very start of the text has
      // no character before it, so that is asked first.
      if (at == 0 ||
          !(std::isdigit(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '.')) {
        return true;
      }
    }
  }
  return false;
}

int Occurrences(const std::string& text, const std::string& phrase) {
  int count = 0;
  // Each search resumes one character after the last match, so the loop moves on even when matches
  // overlap.
  for (size_t at = text.find(phrase); at != std::string::npos; at = text.find(phrase, at + 1)) {
    ++count;
  }
  return count;
}

// The last draws: 9 not held, then three, so that short periods count 1
// draw holding number 7 and 3 draws in all.
DrawHistory FewDrawsHistory() {
  // The last 12 draws are 1368 to 1379, so period 5 has nine blanks and three known draws. Number
  // 1 is only in the first of these and number 7 only in the second.
  std::vector<DrawRecord> archive = FairArchive(5, 1380);
  for (int i = 1368; i <= 1376; ++i) archive[i] = DrawRecord{};
  archive[1377] = Record(1, 2, 3, 4, 5, 6);
  archive[1378] = Record(7, 8, 9, 10, 11, 12);
  archive[1379] = Record(13, 14, 15, 16, 17, 18);
  return DrawHistory::FromArchive(archive);
}

// One report to render and the phrases its text must contain. Selection fields that a kind has no
// use for are left at 0.
struct TextCase {
  const char* what;
  cli::ReportSelection selection;  // number, period, draw
  bool few_draws;                  // on FewDrawsHistory instead of the built-in history
  std::vector<const char*> phrases;
};

// The figures can be followed by hand. The chart at draw 745 has draws 742 to 745 of the 42-number
// game, as 741 is left out, and 4/7 is 0.57. One draw of 6 of 36 gives 1/6, or 0.17. Three draws
// leave a regression 3 - 2 = 1 degree of freedom. Several cases are there for their counts of one,
// where the singular must appear.
const TextCase kCases[] = {
    {"frequency",
     {0, 1, 0},
     false,
     {"Outside their range: 16 (drawn 42 times); a fair draw puts 1.54 numbers outside on average",
      "within 20..40 with a chance of at least 95% (here 96.3%)",
      "41 degrees of freedom, p = 0.426"}},
    {"frequency",
     {0, 5, 0},
     true,
     {"No chi-square test of the 6-of-42 game: its 3 draws give 0.43 expected per number, and the "
      "chi-square law needs 1.5 or more"}},
    {"frequency-chart",
     {0, 0, 1379},
     false,
     {"59.06 with 76 degrees of freedom, the sum of the two games' tests (35 for the 737 draws of "
      "6 of 36, 41 for the 638 draws of 6 of 42), p = 0.925",
      "Draws before 741 were of the 6-of-36 game, with 1 in 6 for each number.\n"}},
    {"frequency-chart",
     {0, 0, 745},
     false,
     {"its 4 draws give 0.57 expected per number",
      "35 degrees of freedom, the 6-of-36 game alone"}},
    {"frequency-chart",
     {0, 0, 0},
     false,
     {"draws 0 to 0: 1 draw counted",
      "No chi-square test of the 6-of-36 game: its 1 draw gives 0.17 expected per number"}},
    {"skipping",
     {29, 3, 0},
     false,
     {"11 ended gaps",
      "The p-value is simulated, not read from the chi-square table, as the gaps must fit in the "
      "period: the 11 drawings placed at random among the period's 52 counted draws, 9999 times",
      "Tested over all 42 numbers, one period at a time, a fair draw puts on average 5% of the "
      "p-values below 0.05 by chance, about 2 of 42.\n"}},
    {"skipping",
     {7, 5, 0},
     false,
     {"1 ended gap,", "too few gaps for a test",
      "the chance of so long a gap, not of the next draw"}},
    {"overdue", {}, false, {"number  gap  P(gap >= g)"}},
    {"conjunction",
     {7, 1, 0},
     false,
     {"number 7 drawn 36 times", "within 1..9 with a chance of at least 95% (here 98.2%)",
      "Outside the range: 30 (beside it 0 times); a fair draw puts 0.75 of the 41 outside on "
      "average"}},
    {"conjunction", {7, 5, 0}, true, {"number 7 drawn 1 time\n"}},
    {"regression",
     {7, 0, 0},
     false,
     {"the window's Reg.Factor is the slope x 1000", "slope -0.000168 (Reg.Factor -0.17)",
      "Of these 5 p-values a fair draw puts 0.25 below 0.05 on average; they are not independent",
      "Tested over all 42 numbers, period by period, a fair draw puts on average 5% of the "
      "p-values below 0.05 by chance"}},
    {"regression", {1, 0, 0}, true, {"t = ", "with 1 degree of freedom"}},
};

TEST(StatsText, EveryReportKindSaysWhatAReaderNeeds) {
  const DrawHistory built_in = DrawHistory::BuiltIn();
  const DrawHistory few = FewDrawsHistory();
  for (const TextCase& c : kCases) {
    const std::string text = Text(c.few_draws ? few : built_in, c.what, c.selection);
    // The whole text goes into the trace, so a missing phrase can be compared with what was really
    // written.
    SCOPED_TRACE(testing::Message() << c.what << "\n" << text);
    // The sentence must appear exactly once, and it speaks of the draw after the history's end,
    // not after the selected draw: even the chart that stops at draw 0 has to say 1 in 7.
    EXPECT_EQ(Occurrences(text,
                          "A draw does not remember: whatever came before, every number has "
                          "the same chance, 1 in 7 (6 of 42), in the next draw.\n"),
              1);
    for (const char* phrase : c.phrases) EXPECT_NE(text.find(phrase), std::string::npos) << phrase;
    EXPECT_FALSE(OneBeforeAPlural(text));
    // Wordings that must not appear. A range covers at least 95%, 96.3% in the first case, so
    // calling it a 95% range would be inexact; and a test that is not made must be explained by
    // its expected count.
    EXPECT_EQ(text.find("95% range"), std::string::npos);
    EXPECT_EQ(text.find("outside by chance"), std::string::npos);
    EXPECT_EQ(text.find("too few draws for a test"), std::string::npos);
  }
}

TEST(StatsText, TheNextDrawsChanceIsThatOfItsGame) {
  // Every history from the built-in one on ends in the 42-number game; one
  // of 400 draws would still be in the 36-number game.
  EXPECT_NE(Text(DrawHistory::BuiltIn(), "overdue", {}).find("1 in 7 (6 of 42), in the next draw"),
            std::string::npos);
  // Draws 0 to 399 all come before draw 741, so the next draw is still one of 6 of 36.
  const DrawHistory early = DrawHistory::FromArchive(FairArchive(9, 400));
  EXPECT_NE(Text(early, "frequency-chart", {0, 0, 100}).find("1 in 6 (6 of 36), in the next draw"),
            std::string::npos);
}

// Ties the text to the analyzer window: the factor of each period, as the window formats it, must
// stand in the regression text of the same number.
TEST(StatsText, RegFactorIsTheWindowsFactor) {
  const DrawHistory history = DrawHistory::BuiltIn();
  for (int n = 1; n <= 42; ++n) {
    const std::string text = Text(history, "regression", {n, 0, 0});
    const RegressionFigures f = ComputeRegressionFigures(history, n);
    for (const RegressionPeriodFigures& p : f.periods) {
      // The factor comes padded with spaces on the left, which the text does not carry, so they
      // are cut off first. It must hold more than spaces, or substr would throw.
      const std::string factor = p.factor.substr(p.factor.find_first_not_of(' '));
      // The closing bracket belongs to the search, so that a factor of -0.1 is not found inside
      // -0.17.
      EXPECT_NE(text.find("(Reg.Factor " + factor + ")"), std::string::npos)
          << "number " << n << ", period " << p.period << ": " << factor;
    }
  }
}

}  // namespace
}  // namespace zentavo::statistics
