/*
 * Turns finished statistics into plain text reports and works out no statistic of its own. Each
 * report function builds its string in a local stream, says how many draws were counted and left
 * out, and leaves p-values, number lists and chi-square lines to small shared helpers, so that the
 * reports word them alike. The calls share nothing but a constant table of period names.
 */
#include "app/cli/stats_text.h"

#include <cstdio>
#include <sstream>

namespace zentavo::cli {

namespace {

// Indexed directly by the period held in the statistics, with no range check, so the order must
// follow the period numbers and a period must lie in 0..6.
constexpr const char* kPeriodNames[] = {
    "", "past 2 years", "past year", "past 6 months", "past 3 months", "past 6 weeks", "all draws"};

std::string Fixed(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

// Small p-values in scientific form, so that they never read as 0.
std::string PValue(double p) {
  // Three decimals would show 0.0004 as 0.000; below the bound it becomes 4.00e-04 instead.
  if (p >= 0.001) return Fixed(p, 3);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2e", p);
  return buffer;
}

std::string Counted(int draws_counted, const LeftOut& left_out) {
  std::ostringstream out;
  out << draws_counted << " draws counted";
  if (left_out.Total() == 0) return out.str() + ", none left out";
  out << "; left out: " << left_out.not_held << " whose numbers are not held, " << left_out.invalid
      << " holding a number outside the game";
  return out.str();
}

// counts is indexed by the number itself, so numbers must stay within 0..42. Numbers 7 and 12 with
// counts 30 and 9 give "7 (30), 12 (9)".
std::string NumberList(const std::vector<int>& numbers, const std::array<int, 43>& counts) {
  if (numbers.empty()) return "none";
  std::ostringstream out;
  for (size_t i = 0; i < numbers.size(); ++i) {
    out << (i ? ", " : "") << numbers[i] << " (" << counts[numbers[i]] << ")";
  }
  return out.str();
}

std::string TestLine(const char* what, const std::optional<ChiSquareTest>& test) {
  if (!test) return std::string(what) + ": too few draws for a test\n";
  return std::string(what) + ": " + Fixed(test->statistic, 2) + " with " +
         std::to_string(test->degrees_of_freedom) +
         " degrees of freedom, p = " + PValue(test->p_value) + "\n";
}

}  // namespace

std::string FrequencyStatsText(const FrequencyStats& s, const std::string& title) {
  std::ostringstream out;
  out << title << ", draws " << s.first_draw << " to " << s.last_draw << ": "
      << Counted(s.draws_counted, s.left_out) << "\n";
  // Numbers that share a game share their expectation and range.
  for (int n = 1; n <= 42;) {
    int last = n;
    // The bound is tested first, so last + 1 never passes 42. If 1..36 share their values and
    // 37..42 share others, the loop prints two lines: 1..36, then 37..42.
    while (last < 42 && s.ranges[last + 1].low == s.ranges[n].low &&
           s.ranges[last + 1].high == s.ranges[n].high && s.expected[last + 1] == s.expected[n]) {
      ++last;
    }
    out << "Numbers " << n << ".." << last << ": ";
    // An expectation of exactly 0 stands for a number that could not come up, so no range is
    // printed for it.
    if (s.expected[n] == 0) {
      out << "not in the game in these draws\n";
    } else {
      out << "expected " << Fixed(s.expected[n], 2) << " times each, 95% range " << s.ranges[n].low
          << ".." << s.ranges[n].high << "\n";
    }
    n = last + 1;
  }
  out << "Outside their range: " << NumberList(s.outside, s.counts) << "; a fair draw puts "
      << Fixed(s.expected_outside, 2) << " numbers outside by chance\n";
  out << TestLine("Chi-square of the counts (corrected for six numbers drawn without replacement)",
                  s.test);
  return out.str();
}

std::string SkippingStatsText(const SkippingStats& s) {
  std::ostringstream out;
  out << "Skipping of number " << s.number << ", " << kPeriodNames[s.period] << ": " << s.gaps
      << " ended gaps, measured in counted draws of the 42-number game (from draw "
      << kFirstDrawOf42 << "; " << Counted(s.draws_counted, s.left_out) << ")\n";
  // A gap of g is g misses, each with chance 6/7, and then a hit with chance 6/42 = 1/7. For g = 1
  // that is 6/49, about 0.122.
  out << "Geometric law of a fair draw: P(gap = g) = (1/7)(6/7)^g\n";
  for (const GapGroup& g : s.groups) {
    std::string lengths = std::to_string(g.first);
    // A group without a last length is open upwards: first 5 alone reads "5 or more", 3 with last
    // 4 reads "3..4", and 3 with last 3 reads just "3".
    if (!g.last) {
      lengths += " or more";
    } else if (*g.last != g.first) {
      lengths += ".." + std::to_string(*g.last);
    }
    out << "  gaps " << lengths << ": " << g.observed << " seen, " << Fixed(g.expected, 2)
        << " expected\n";
  }
  out << TestLine("Chi-square of the grouped gaps", s.test);
  // This asks whether an open gap is present, not whether it is above 0, so an open gap of 0 is
  // still reported.
  if (s.open_gap) {
    out << "Open gap " << *s.open_gap << " (not yet ended, so not tested): P(gap >= " << *s.open_gap
        << ") = " << PValue(s.open_gap_chance) << "\n";
  }
  return out.str();
}

std::string OverdueStatsText(const OverdueStats& s) {
  std::ostringstream out;
  out << "Current gaps, in counted draws of the 42-number game (from draw " << kFirstDrawOf42
      << "; " << Counted(s.draws_counted, s.left_out) << ")\n";
  out << "number  gap  P(gap >= g)  numbers expected with a gap that long\n";
  for (int n = 1; n <= 42; ++n) {
    const OverdueNumberStats& x = s.numbers[n];
    char line[128];
    // The widths keep the columns under the header line: 6, a space and 4 end below "gap", and the
    // 11 matches "P(gap >= g)". The mark is one character in both cases, so a "+" does not shift
    // the row.
    std::snprintf(line, sizeof line, "%6d %4d%s %11s  %.2f\n", n, x.gap,
                  x.drawn_in_game ? " " : "+", PValue(x.chance).c_str(), x.expected_numbers);
    out << line;
  }
  out << "(+: not drawn since the 42-number game began)\n";
  out << "A draw does not remember: in the next draw every number still has the chance 1/7.\n";
  return out.str();
}

std::string ConjunctionStatsText(const ConjunctionStats& s) {
  std::ostringstream out;
  out << "Companions of number " << s.number << ", " << kPeriodNames[s.period] << ": "
      << Counted(s.draws_counted, s.left_out) << "; number " << s.number << " drawn " << s.drawn
      << " times\n";
  // A draw that holds the number has 5 places left for the other 41, so 82 such draws give 82 x
  // 5/41 = 10.
  out << "Each other number is expected " << Fixed(s.expected, 2)
      << " times beside it (drawn x 5/41), "
      << "95% range " << s.range.low << ".." << s.range.high << "\n";
  out << "Outside the range: " << NumberList(s.outside, s.counts) << "; a fair draw puts "
      << Fixed(s.expected_outside, 2) << " of the 41 outside by chance\n";
  return out.str();
}

std::string RegressionStatsText(const RegressionStats& s) {
  std::ostringstream out;
  out << "Trend of number " << s.number << " (drawn or not against time), slope per draw:\n";
  for (const RegressionPeriodStats& p : s.periods) {
    out << "  " << kPeriodNames[p.period] << ": " << Counted(p.draws_counted, p.left_out)
        << "; slope " << Fixed(p.slope, 6);
    // The p-value answers for the whole test: the standard error and t are read without a check of
    // their own, so whoever fills p_value must fill them too.
    if (p.p_value) {
      out << ", standard error " << Fixed(*p.standard_error, 6) << ", t = " << Fixed(*p.t, 3)
          << " with " << p.degrees_of_freedom << " degrees of freedom, p = " << PValue(*p.p_value);
    } else if (p.draws_counted < 3) {
      out << ", no test: too few draws counted";
    } else {
      out << ", no test: drawn in none or all of the draws";
    }
    out << "\n";
  }
  return out.str();
}

}  // namespace zentavo::cli
