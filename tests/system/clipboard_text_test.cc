// The text that Ctrl+C puts on the clipboard: for every window, its title,
// the selection it shows and the figures it draws, read back from the text.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "analyses/conjunction_analyzer_figures.h"
#include "analyses/frequency_analyzer_figures.h"
#include "analyses/frequency_chart_figures.h"
#include "analyses/overdue_chart_figures.h"
#include "analyses/regression_analyzer_figures.h"
#include "analyses/skipping_habit_figures.h"
#include "resources/dialogs.h"
#include "system/clipboard_text.h"
#include "system/screen_file_name.h"
#include "system_fixture.h"

namespace zentavo::testing {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The rows of the by-number table that follows the line starting "Number":
// number -> the words after it.
std::map<int, std::string> ByNumberRows(const std::string& text) {
  std::map<int, std::string> rows;
  bool in_table = false;
  for (const std::string& line : Lines(text)) {
    // rfind with position 0 can match only at the start of the line, so "Number" further along a
    // line does not open the table.
    if (line.rfind("Number  ", 0) == 0) {
      in_table = true;
      continue;
    }
    if (!in_table) continue;
    std::istringstream in(line);
    int number = 0;
    std::string value;
    // The first line that does not begin with a number and a word after it, such as a blank one,
    // ends the table. Only that one word is kept; further columns are dropped.
    if (!(in >> number >> value)) break;
    rows[number] = value;
  }
  return rows;
}

// Compares the table with counts, which is indexed by the number itself, so slot 0 is not looked
// at. skipped names the number whose row shows "-" in place of a count; the default 0 matches no
// row.
template <typename T>
void ExpectCounts(const std::string& text, const std::array<T, 43>& counts, int skipped = 0) {
  const std::map<int, std::string> rows = ByNumberRows(text);
  // Checked before the loop because rows.at throws for a number that is not there. A failed ASSERT
  // leaves just this helper; the calling test goes on.
  ASSERT_EQ(rows.size(), 42u) << text;
  for (int n = 1; n <= 42; ++n) {
    if (n == skipped) {
      EXPECT_EQ(rows.at(n), "-");
    } else {
      EXPECT_EQ(rows.at(n), std::to_string(counts[n])) << "number " << n;
    }
  }
}

// A plain substring search: part may stand anywhere, even inside a longer line. Tests that need a
// whole line search the result of Lines instead.
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(ClipboardText, EachWindowGivesItsTitleSelectionAndFigures) {
  // Draws are counted from 0, so the newest of the 1380 held is draw 1379, and draw 1380 is the
  // coming one, still without numbers. A chart up to draw 1371 therefore covers 1372 draws.
  struct Case {
    // The steps that lead to the window, separated by spaces; an empty string leaves the main
    // window as it opens.
    const char* actions;
    const char* title;
    std::vector<std::string> lines;  // each must stand in the text
  } cases[] = {
      {"",
       "Calvoria 'Zentavo' Lottery Analyzer",
       {"Draws held: 1380, Saturday May 7, 1983 to Wednesday February 26, 1997",
        "Newest draw: 19 20 28 29 30 36"}},
      {"button:1000 button:719", "Frequency Analyzer", {"Period: Past 6 Months (52 draws)"}},
      {"button:1001 menu:607",
       "Regression Analyzer",
       {"Tested number: 7", "Past 6 Weeks (12 draws)"}},
      {"button:1002 clientclick:141,363 button:718",
       "Conjunction Analyzer",
       {"Tested number: 7", "Period: Past Year (104 draws)", "Drawn: "}},
      {"button:1003", "'OVERDUE' Chart", {"Rating"}},
      {"button:1004 button:1023",
       "Frequency Chart - Select Date",
       {"Selected draw: Wednesday January 29, 1997 (draw 1371)", "Numbers: "}},
      {"button:1004 button:1023 button:1020",
       "Frequency Chart",
       {"Selected draw: Wednesday January 29, 1997 (draw 1371)", "1372 draws"}},
      {"button:1005", "Patterns", {"Tested number: 1", " 1379  Wednesday February 26, 1997"}},
      {"button:1006 button:1022",
       "Enter New or Change Old Data - Select Date",
       {"Selected draw: Saturday March 1, 1997 (draw 1380)", "Numbers: no numbers held"}},
      {"button:1006 button:1020", "Enter New Data", {"(draw 1379)", "Numbers: 19 20 28 29 30 36"}},
      {"button:1007 button:1022 button:1020",
       "Trend Graph",
       {"Tested number: 1", "Selected draw: Saturday May 14, 1983 (draw 1)",
        "Draws 1 to 600 (600 draws)"}},
      {"button:1008 menu:106",
       "Skipping Habit Table",
       {"Period: Since May 7, 1983 (every draw)", "  Row     0     1"}},
      {"button:1009", "Random Numbers Generator", {"Random numbers: "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actions);
    // A new fixture per case, so that no selection made by one script carries over into the next.
    SystemFixture f;
    f.Do(c.actions);
    const std::string text = ClipboardText(f.app);
    const std::vector<std::string> lines = Lines(text);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], c.title);
    EXPECT_EQ(lines[1], std::string(lines[0].size(), '='));
    for (const std::string& part : c.lines) EXPECT_TRUE(Has(text, part)) << part << " in\n" << text;
  }
}

TEST(ClipboardText, TablesHoldTheWindowsFigures) {
  SystemFixture f;
  f.Do("button:1000 button:719");
  // Period 3 is the past six months, 52 draws, which button 719 selects in the first test too.
  ExpectCounts(ClipboardText(f.app), ComputeFrequencyFigures(f.history, 3).counts);

  SystemFixture c;
  // The click picks number 7: x = 141 is 13 * 7 + 50, the place of its label in the charts. The
  // button then sets the past year, period 2 in the call below.
  c.Do("button:1002 clientclick:141,363 button:718");
  const ConjunctionFigures conjunction = ComputeConjunctionFigures(c.history, 7, 2);
  const std::string text = ClipboardText(c.app);
  // The tested number is not counted with itself, so row 7 must show "-".
  ExpectCounts(text, conjunction.counts, 7);
  EXPECT_TRUE(Has(text, "Drawn: " + std::to_string(conjunction.drawn) + " Times"));

  SystemFixture chart;
  chart.Do("button:1004 button:1023 button:1020");
  ExpectCounts(ClipboardText(chart.app),
               ComputeFrequencyChartFigures(chart.history, 1371).counts);

  SystemFixture overdue;
  overdue.Do("button:1003");
  const OverdueFigures o = ComputeOverdueFigures(overdue.history);
  const std::map<int, std::string> rows =
      ByNumberRows(ClipboardText(overdue.app));
  ASSERT_EQ(rows.size(), 42u);
  // The scores are fractions and the text gives them rounded, hence a tolerance of half a unit in
  // the third decimal instead of equal strings.
  for (int n = 1; n <= 42; ++n) EXPECT_NEAR(std::stod(rows.at(n)), o.scores[n], 0.0005) << n;
}

TEST(ClipboardText, SkippingTableCellsAreTheHistogram) {
  SystemFixture f;
  f.Do("button:1008 menu:607 menu:106");
  // The same selection as the script makes: number 7 and period 6, every draw since May 7, 1983.
  const SkippingFigures s = ComputeSkippingFigures(f.history, 7, 6);
  const std::vector<std::string> lines = Lines(ClipboardText(f.app));
  auto header = std::find_if(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.rfind("  Row", 0) == 0; });
  ASSERT_NE(header, lines.end());
  for (int row = 0; row < 10; ++row) {
    // The ten table rows must follow the header directly, with no line between.
    std::istringstream in(*(header + 1 + row));
    int head = 0;
    in >> head;
    // Each row is headed by the skip length of its first cell, and the column adds 0 to 9: row 30,
    // column 4 is SkipHistogram[34].
    EXPECT_EQ(head, row * 10);
    for (int column = 0; column < 10; ++column) {
      // If the row runs out early, the read leaves -1 here, which no count can equal. Starting
      // from 0 would let a missing cell pass for an empty one.
      int cell = -1;
      in >> cell;
      EXPECT_EQ(cell, s.SkipHistogram[row * 10 + column]) << row << "," << column;
    }
  }
}

TEST(ClipboardText, RegressionRowsCarryTheWindowsTexts) {
  SystemFixture f;
  f.Do("button:1001 menu:607");
  const std::string text = ClipboardText(f.app);
  // periods is a data member, so the loop keeps the whole returned object alive. Behind a function
  // returning a reference, the figures would be gone before the first pass.
  for (const RegressionPeriodFigures& p : ComputeRegressionFigures(f.history, 7).periods) {
    EXPECT_TRUE(
        Has(text, p.factor + "  " + p.correlation + "  " + p.percentage + "  " + p.frequency))
        << "period " << p.period << "\n"
        << text;
  }
}

// What the data entry window shows of the entry being made: the draw, the
// numbers in its slots and its own line on whether they can be saved; the
// screen reader's copy hears the same.
TEST(ClipboardText, TheDataEntryWindowGivesTheNumbersBeingEntered) {
  // The clicks fall on a grid with seven numbers to a column, columns 41 pixels apart and rows 39
  // apart. For (202, 236), x is the fourth column, 22 to 28, and y its third row, which gives 24.
  struct Case {
    const char* actions;
    std::vector<std::string> lines;
  } cases[] = {
      {"button:1006 button:1022 button:1020",
       {"Enter New Data for: Saturday March 1, 1997 (draw 1380)", "Numbers: none (0 of 6)",
        "Data is INVALID and CAN'T be Saved"}},
      {"button:1006 button:1022 button:1020 key:7 key:Return key:4 key:2 key:Return",
       {"Enter New Data for: Saturday March 1, 1997 (draw 1380)", "Numbers: 7 42 (2 of 6)",
        "Data is INVALID and CAN'T be Saved"}},
      {"button:1006 button:1022 button:1020 clientclick:120,158 clientclick:120,197 "
       "clientclick:161,158 clientclick:202,236 clientclick:243,275 clientclick:284,392",
       {"Numbers: 8 9 15 24 32 42 (6 of 6)", "Data is VALID and CAN be Saved"}},
      {"button:1006 button:1020 key:1 key:9 key:Return",
       {"Enter New Data for: Wednesday February 26, 1997 (draw 1379)",
        "Numbers: 20 28 29 30 36 (5 of 6)", "Data is INVALID and CAN'T be Saved"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actions);
    // In the last case the draw already holds six numbers, and keying in 19, one of them, takes it
    // out again: five remain and the entry turns invalid.
    SystemFixture f;
    f.Do(c.actions);
    const std::vector<std::string> lines = Lines(ClipboardText(f.app));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Enter New Data");
    // Whole lines are compared, so extra words before or after the expected text fail the test.
    for (const std::string& line : c.lines)
      EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end())
          << line << " in\n" << ClipboardText(f.app);
    EXPECT_EQ(WindowText(f.app), ClipboardText(f.app));
  }
}

// With a dialog open, Ctrl+C copies the dialog: its caption, then its text.
TEST(ClipboardText, AnOpenDialogGivesItsCaptionAndText) {
  struct Case {
    const char* actions;
    int help_command;  // the help dialog's text from its template; 0: a question
    // caption and part are set just for the questions; for help dialogs the expected text comes
    // from the template, and both stay null.
    const char* caption;
    const char* part;
  } cases[] = {
      {"menu:109", 109, nullptr, nullptr},
      {"button:1001 menu:110", 110, nullptr, nullptr},
      {"button:1006 button:1022 button:1020 key:7 key:Return menu:1152", 1152, nullptr, nullptr},
      {"button:1006 button:1022 button:1020 key:7 key:Return host:close", 0, "Enter New Data",
       "7 (1 of 6), are not saved."},
      {"button:1006 button:1022 button:1020 clientclick:120,158 clientclick:120,197 "
       "clientclick:161,158 clientclick:202,236 clientclick:243,275 clientclick:284,392 "
       "button:1000 key:Delete",
       0, "Remove Draw", "Remove the draw of Saturday March 1, 1997 (8 9 15 24 32 42)?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actions);
    SystemFixture f;
    f.Do(c.actions);
    const std::string text = ClipboardText(f.app);
    const std::vector<std::string> lines = Lines(text);
    // Caption, underline and at least one line of text.
    ASSERT_GE(lines.size(), 3u) << text;
    EXPECT_EQ(lines[1], std::string(lines[0].size(), '='));
    if (c.help_command != 0) {
      // Goes from the menu command to its template and from there to the dialog's own texts, so a
      // reworded help text needs no change here.
      const DialogTemplate* help = FindDialogTemplate(DialogTemplateForCommand(c.help_command));
      ASSERT_NE(help, nullptr);
      EXPECT_EQ(lines[0], help->caption);
      for (const DialogControl& control : help->controls) {
        // Controls of other kinds are passed over; the newline in the search makes each text run
        // to the end of its line.
        if (control.kind == DialogControl::Kind::kText) {
          EXPECT_TRUE(Has(text, control.text + "\n")) << control.text << " in\n" << text;
        }
      }
    } else {
      EXPECT_EQ(lines[0], c.caption);
      EXPECT_TRUE(Has(text, c.part)) << text;
    }
    // The window under the dialog keeps its own text for the screen reader.
    EXPECT_NE(WindowText(f.app), text);
  }
}

// The name is built from the window's title in lower case with hyphens, then date and time padded
// with zeros: 3:04:05 becomes 030405. Quotes are dropped, as in "overdue-chart", and " - " shrinks
// to one hyphen.
TEST(ScreenFileName, NamesTheWindowAndTheTime) {
  const LocalTime t{2026, 12, 22, 10, 57, 0};
  EXPECT_EQ(ScreenFileName(0, t), "zentavo-main-window-2026-12-22-105700.png");
  EXPECT_EQ(ScreenFileName(1, t), "zentavo-frequency-analyzer-2026-12-22-105700.png");
  EXPECT_EQ(ScreenFileName(4, {2027, 1, 2, 3, 4, 5}),
            "zentavo-overdue-chart-2027-01-02-030405.png");
  EXPECT_EQ(WindowFileStem(7), "zentavo-enter-new-or-change-old-data-select-date");
  EXPECT_EQ(WindowFileStem(5), "zentavo-frequency-chart-select-date");
  std::tm tm{};
  // std::tm counts years from 1900 and months from 0, so 126 and 11 must come out as 2026 and 12.
  // Minutes and seconds stay 0 from the initializer.
  tm.tm_year = 126;
  tm.tm_mon = 11;
  tm.tm_mday = 22;
  tm.tm_hour = 9;
  EXPECT_EQ(ScreenFileName(0, LocalTimeOf(tm)), "zentavo-main-window-2026-12-22-090000.png");
}

}  // namespace
}  // namespace zentavo::testing
