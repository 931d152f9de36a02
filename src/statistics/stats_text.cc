/*
 * Renders the statistics structs as English text, one public function for each kind of report. The
 * functions assemble whole lines from local helpers for numbers, plurals, left-out draws and
 * ranges, so the same quantity is worded alike in different reports. Where a test is absent the
 * text gives the reason in its place, and the branches that choose the wording rely on which
 * optional fields were filled in. Nothing is printed here; the caller receives a string whose
 * lines end in a newline.
 */
#include "statistics/stats_text.h"

#include <cstdio>
#include <sstream>

#include "history/periods.h"

namespace zentavo::statistics {

namespace {

// Rounds to the given number of decimals, so 2.346 with 2 decimals becomes 2.35.
std::string Fixed(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

// Small p-values in scientific form, so that they never read as 0.
std::string PValue(double p) {
  // Three decimals show 0.001 as the smallest step, so the switch comes there: 0.0123 reads 0.012,
  // while 0.00042 reads 4.20e-04.
  if (p >= 0.001) return Fixed(p, 3);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2e", p);
  return buffer;
}

// "1 draw", "2 draws".
std::string Plural(int count, const char* one, const char* many) {
  // Zero takes the plural form, as in "0 draws".
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Returns a fragment without a final period or newline, since callers put it inside parentheses or
// go on with a semicolon.
std::string Counted(int draws_counted, const LeftOut& left_out) {
  std::ostringstream out;
  out << Plural(draws_counted, "draw", "draws") << " counted";
  if (left_out.Total() == 0) return out.str() + ", none left out";
  out << "; left out: " << left_out.not_held << " whose numbers are not held, " << left_out.invalid
      << " holding a number outside the game";
  return out.str();
}

// Each number with its count, "16 (drawn 42 times)".
std::string NumberList(const std::vector<int>& numbers, const std::array<int, 43>& counts,
                       const char* counted) {
  // An empty list still has to fill its place in the sentence. Below, counts is indexed by the
  // number itself and not by its position in the list.
  if (numbers.empty()) return "none";
  std::ostringstream out;
  for (size_t i = 0; i < numbers.size(); ++i) {
    out << (i ? ", " : "") << numbers[i] << " (" << counted << " "
        << Plural(counts[numbers[i]], "time", "times") << ")";
  }
  return out.str();
}

// The 95% is the promised minimum and the figure in parentheses the actual chance. Counts are
// whole, so a range can seldom hit 95% exactly: a chance_outside of 0.032 prints as 96.8%.
std::string Range(const CountRange& range) {
  return std::to_string(range.low) + ".." + std::to_string(range.high) +
         " with a chance of at least 95% (here " + Fixed(100 * (1 - range.chance_outside), 1) +
         "%)";
}

std::string Degrees(int degrees_of_freedom) {
  return Plural(degrees_of_freedom, "degree of freedom", "degrees of freedom");
}

// How many of the p-values of all 42 numbers a fair draw puts below 0.05.
std::string AcrossNumbersLine(const char* what) {
  // The caller's words continue the sentence and bring their own comma, as in "period by period,".
  // The 2 is 0.05 x 42 = 2.1, rounded.
  return std::string("Tested over all 42 numbers, ") + what +
         " a fair draw puts on average 5% of the p-values below 0.05 by chance, about 2 of 42.\n";
}

std::string GameName(int numbers) { return "6-of-" + std::to_string(numbers) + " game"; }

// Explains each game without a test first, then gives the combined result. The pointers in tested
// refer to elements of s.games, which stays unchanged while they are in use.
std::string FrequencyTestLines(const FrequencyStats& s) {
  std::ostringstream out;
  std::vector<const GameFrequencyTest*> tested;
  for (const GameFrequencyTest& g : s.games) {
    if (g.test) {
      tested.push_back(&g);
      continue;
    }
    out << "No chi-square test of the " << GameName(g.numbers) << ": its "
        << Plural(g.draws, "draw gives", "draws give") << " " << Fixed(g.expected, 2)
        << " expected per number, and the chi-square law needs "
        << Fixed(kMinimumExpectedForTest, 1) << " or more\n";
  }
  // Games that were present but not tested have had their line above, so a message is needed only
  // when there was no game at all.
  if (!s.test) {
    if (s.games.empty()) out << "No chi-square test: no draws counted\n";
    return out.str();
  }
  out << "Chi-square of the counts (corrected for six numbers drawn without replacement): "
      << Fixed(s.test->statistic, 2) << " with " << Degrees(s.test->degrees_of_freedom);
  // With two tested games the statistic is a sum, so the degrees of freedom are broken down by
  // game. With two games but one test, the other branch names the game the result stands for; it
  // counts on a combined test coming from at least one tested game.
  if (tested.size() > 1) {
    out << ", the sum of the two games' tests (";
    for (size_t i = 0; i < tested.size(); ++i) {
      out << (i ? ", " : "") << tested[i]->test->degrees_of_freedom << " for the "
          << Plural(tested[i]->draws, "draw", "draws") << " of 6 of " << tested[i]->numbers;
    }
    out << ")";
  } else if (s.games.size() > 1) {
    out << ", the " << GameName(tested[0]->numbers) << " alone";
  }
  out << ", p = " << PValue(s.test->p_value) << "\n";
  return out.str();
}

}  // namespace

std::string NextDrawLine(int next_draw_index) {
  // The index decides which game's odds apply. For 6 of 42 the integer division gives 1 in 7, and
  // for 6 of 36 it gives 1 in 6, both without a remainder.
  const int numbers = GameNumbers(next_draw_index);
  return "A draw does not remember: whatever came before, every number has the same chance, 1 in " +
         std::to_string(numbers / kNumbersPerDraw) + " (" + std::to_string(kNumbersPerDraw) +
         " of " + std::to_string(numbers) + "), in the next draw.\n";
}

std::string FrequencyStatsText(const FrequencyStats& s, const std::string& title) {
  std::ostringstream out;
  out << title << ", draws " << s.first_draw << " to " << s.last_draw << ": "
      << Counted(s.draws_counted, s.left_out) << "\n";
  // Numbers that share a game share their expectation and range.
  for (int n = 1; n <= 42;) {
    // Extends the run while the next number has the same range and expectation, so one line covers
    // them all. Over draws of both games this can give 1..36 and 37..42. The check against 42
    // comes first and keeps last + 1 inside the arrays.
    int last = n;
    while (last < 42 && s.ranges[last + 1].low == s.ranges[n].low &&
           s.ranges[last + 1].high == s.ranges[n].high && s.expected[last + 1] == s.expected[n]) {
      ++last;
    }
    out << "Numbers " << n << ".." << last << ": ";
    // An expectation of 0 means no counted draw could have held these numbers, as with 37..42 when
    // the draws are all of the 36-number game; a range would say nothing then.
    if (s.expected[n] == 0) {
      out << "not in the game in these draws\n";
    } else {
      out << "expected " << Fixed(s.expected[n], 2)
          << " times each; a fair draw keeps each count within " << Range(s.ranges[n]) << "\n";
    }
    // Since last is at least n, this moves forward by one or more and the loop ends.
    n = last + 1;
  }
  out << "Outside their range: " << NumberList(s.outside, s.counts, "drawn")
      << "; a fair draw puts " << Fixed(s.expected_outside, 2) << " numbers outside on average\n";
  out << FrequencyTestLines(s);
  // Draw index 0 lies in the older game, so GameNumbers(0) yields that game's size.
  if (s.first_draw < kFirstDrawOf42) {
    out << "Draws before " << kFirstDrawOf42 << " were of the " << GameName(GameNumbers(0))
        << ", with 1 in " << GameNumbers(0) / kNumbersPerDraw << " for each number.\n";
  }
  return out.str();
}

std::string SkippingStatsText(const SkippingStats& s) {
  std::ostringstream out;
  out << "Skipping of number " << s.number << ", " << PeriodWords[s.period] << ": "
      << Plural(s.gaps, "ended gap", "ended gaps")
      << ", measured in counted draws of the 42-number game (from draw " << kFirstDrawOf42 << "; "
      << Counted(s.draws_counted, s.left_out) << ")\n";
  out << "Geometric law of a fair draw: P(gap = g) = (1/7)(6/7)^g\n";
  for (const GapGroup& g : s.groups) {
    // A group prints in one of three forms: "4 or more" without an upper end, "0..3" for a span,
    // and "2" for a single length.
    std::string lengths = std::to_string(g.first);
    if (!g.last) {
      lengths += " or more";
    } else if (*g.last != g.first) {
      lengths += ".." + std::to_string(*g.last);
    }
    out << "  gaps " << lengths << ": " << g.observed << " seen, " << Fixed(g.expected, 2)
        << " expected\n";
  }
  if (!s.test) {
    out << "Chi-square of the grouped gaps: too few gaps for a test (it needs two groups of 5 "
           "expected gaps or more, about 10 gaps)\n";
  } else {
    // The number of groups stands here in place of degrees of freedom, which would invite looking
    // the statistic up in the chi-square table. The two p-values in parentheses are the ends
    // reached when equal placements all count as nearer or all as further out.
    out << "Chi-square of the grouped gaps: " << Fixed(s.test->statistic, 2) << " over "
        << s.groups.size() << " groups, p = " << PValue(s.test->p_value) << " ("
        << PValue(s.p_value_low) << " to " << PValue(s.p_value_high)
        << " as equal statistics fall)\n";
    out << "The p-value is simulated, not read from the chi-square table, as the gaps must fit in "
           "the period: the "
        << Plural(s.layout.drawings, "drawing", "drawings")
        << " placed at random among the period's "
        << Plural(s.layout.period_draws, "counted draw", "counted draws") << ", " << s.placements
        << " times, and the share of placements as far out or further (those exactly as far out "
           "ordered at random)\n";
    out << AcrossNumbersLine("one period at a time,");
  }
  // Independent of the test above: an open gap can be reported even when there were too few ended
  // gaps to test.
  if (s.open_gap) {
    out << "Open gap " << *s.open_gap << " (not yet ended, so not tested): P(gap >= " << *s.open_gap
        << ") = " << PValue(s.open_gap_chance)
        << ", the chance of so long a gap, not of the next draw\n";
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
    // Fixed widths keep the columns under the header. The plus sign or a blank takes one place in
    // every row, so marked rows stay aligned. The string made by PValue lives until the call ends,
    // long enough for its c_str pointer.
    std::snprintf(line, sizeof line, "%6d %4d%s %11s  %.2f\n", n, x.gap,
                  x.drawn_in_game ? " " : "+", PValue(x.chance).c_str(), x.expected_numbers);
    out << line;
  }
  out << "(+: not drawn since the 42-number game began)\n";
  return out.str();
}

std::string ConjunctionStatsText(const ConjunctionStats& s) {
  std::ostringstream out;
  out << "Companions of number " << s.number << ", " << PeriodWords[s.period] << ": "
      << Counted(s.draws_counted, s.left_out) << "; number " << s.number << " drawn "
      << Plural(s.drawn, "time", "times") << "\n";
  // When the number is drawn, 5 more places are filled from the other 41 numbers, so 82 drawings
  // give each companion an expected count of 10.00. All companions share that expectation and
  // therefore one range.
  out << "Each other number is expected " << Fixed(s.expected, 2)
      << " times beside it (drawn x 5/41); a fair draw keeps each count within " << Range(s.range)
      << "\n";
  out << "Outside the range: " << NumberList(s.outside, s.counts, "beside it")
      << "; a fair draw puts " << Fixed(s.expected_outside, 2) << " of the 41 outside on average\n";
  return out.str();
}

std::string RegressionStatsText(const RegressionStats& s) {
  std::ostringstream out;
  out << "Trend of number " << s.number
      << " (drawn or not against time), slope per draw; the window's Reg.Factor is the slope x "
         "1000:\n";
  int tests = 0;
  for (const RegressionPeriodStats& p : s.periods) {
    // Slopes of a 0-or-1 value are tiny, so six decimals are shown: 0.001234 per draw is a
    // Reg.Factor of 1.23.
    out << "  " << PeriodWords[p.period] << ": " << Counted(p.draws_counted, p.left_out)
        << "; slope " << Fixed(p.slope, 6) << " (Reg.Factor " << Fixed(p.slope * 1000, 2) << ")";
    // The p-value is set last, after the standard error and t, so its presence means both can be
    // dereferenced.
    if (p.p_value) {
      ++tests;
      out << ", standard error " << Fixed(*p.standard_error, 6) << ", t = " << Fixed(*p.t, 3)
          << " with " << Degrees(p.degrees_of_freedom) << ", p = " << PValue(*p.p_value);
    } else if (p.draws_counted < 3) {
      out << ", no test: too few draws counted";
    } else {
      out << ", no test: drawn in none or all of the draws";
    }
    out << "\n";
  }
  // A single p-value needs no such warning. With all five periods tested the expected number is
  // 0.05 x 5 = 0.25.
  if (tests > 1) {
    out << "Of these " << tests << " p-values a fair draw puts " << Fixed(0.05 * tests, 2)
        << " below 0.05 on average; they are not independent, as each period holds the "
           "shorter ones.\n";
  }
  // Left out when no period had a test, as there would be no p-value for it to refer to.
  if (tests > 0) out << AcrossNumbersLine("period by period,");
  return out.str();
}

}  // namespace zentavo::statistics
