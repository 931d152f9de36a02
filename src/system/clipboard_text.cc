#include "system/clipboard_text.h"

#include <array>
#include <cstdarg>
#include <cstdio>

#include "analyses/conjunction_analyzer_figures.h"
#include "analyses/frequency_analyzer_figures.h"
#include "analyses/frequency_chart_figures.h"
#include "analyses/overdue_chart_figures.h"
#include "analyses/patterns_figures.h"
#include "analyses/regression_analyzer_figures.h"
#include "analyses/skipping_habit_figures.h"
#include "analyses/trend_graph_figures.h"
#include "dateselect/select_date_variant.h"
#include "history/draw_dates.h"
#include "history/periods.h"
#include "shell/window_states.h"
#include "system/window_table.h"

namespace zentavo {
namespace {

constexpr const char* kMainTitle = "Calvoria 'Zentavo' Lottery Analyzer";

constexpr std::array<const char*, 7> kPeriodNames{"",
                                                  "Past 2 Years (208 draws)",
                                                  "Past Year (104 draws)",
                                                  "Past 6 Months (52 draws)",
                                                  "Past 3 Months (26 draws)",
                                                  "Past 6 Weeks (12 draws)",
                                                  "Since May 7, 1983 (every draw)"};

std::string Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Printf(const char* format, ...) {
  char buffer[160];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

std::string NumbersText(const DrawRecord& record) {
  if (!record.Held()) return "no numbers held";
  std::string text;
  for (uint8_t n : record.numbers) text += (text.empty() ? "" : " ") + std::to_string(n);
  return text;
}

std::string SelectedDrawLine(int index) {
  return "Selected draw: " + DrawDateWords(index) + " (draw " + std::to_string(index) + ")\n";
}

// Number and value in columns, one row per number.
template <typename Format>
std::string ByNumberTable(const char* heading, Format value_of) {
  std::string text = Printf("Number  %s\n", heading);
  for (int n = 1; n <= 42; ++n) text += Printf("%6d  %s\n", n, value_of(n).c_str());
  return text;
}

template <typename T>
std::string CountsTable(const char* heading, const std::array<T, 43>& counts) {
  return ByNumberTable(heading, [&](int n) { return Printf("%5d", counts[n]); });
}

std::string FrequencyText(const DrawHistory& h, const AppState& s) {
  const FrequencyFigures f = ComputeFrequencyFigures(h, s.TimePeriod);
  return "Period: " + std::string(kPeriodNames[s.TimePeriod]) + "\n\n" +
         CountsTable("Drawn", f.counts) +
         Printf("\nLeast drawn %d times, most drawn %d times\n", f.minimum, f.maximum);
}

std::string RegressionText(const DrawHistory& h, const AppState& s) {
  const RegressionFigures f = ComputeRegressionFigures(h, s.TestedNumber);
  std::string text = Printf("Tested number: %d\n\n", s.TestedNumber);
  text += Printf("%-26s  %5s  %10s  %8s  %9s  %6s\n", "Period", "Draws", "Reg.Factor", "Cor",
                 "{Cor^2}", "Freq");
  for (const RegressionPeriodFigures& p : f.periods)
    text += Printf("%-26s  %5d  %10s  %s  %s  %s\n", kPeriodNames[p.period], p.N, p.factor.c_str(),
                   p.correlation.c_str(), p.percentage.c_str(), p.frequency.c_str());
  return text;
}

std::string ConjunctionText(const DrawHistory& h, const AppState& s) {
  const ConjunctionFigures f = ComputeConjunctionFigures(h, s.TestedNumber, s.TimePeriod);
  return Printf("Tested number: %d\n", s.TestedNumber) + "Period: " + kPeriodNames[s.TimePeriod] +
         Printf("\nDrawn: %d %s\n\n", f.drawn, f.times_word.c_str()) +
         ByNumberTable("Drawn with it", [&](int n) {
           return n == f.number ? std::string("    -") : Printf("%5d", f.counts[n]);
         });
}

std::string OverdueText(const DrawHistory& h) {
  const OverdueFigures f = ComputeOverdueFigures(h);
  return "Rating from 0 (drawn the most lately) to 10 (the least)\n\n" +
         ByNumberTable("Rating", [&](int n) { return Printf("%6.3f", f.scores[n]); });
}

std::string PatternsText(const DrawHistory& h, const AppState& s) {
  const PatternsFigures f = ComputePatternsFigures(h);
  std::string text = Printf("Tested number: %d (* marks its draws)\n\n", s.TestedNumber);
  text += " Draw  Date                               Numbers\n";
  const int first_index = h.DrawCount() - kWorkingRows;
  for (int row = 1; row <= kWorkingRows; ++row) {
    DrawRecord record;
    for (int i = 0; i < 6; ++i) record.numbers[i] = static_cast<uint8_t>(f.columns[row - 1][i]);
    text += Printf("%5d  %-33s  %-17s%s\n", first_index + row - 1,
                   DrawDateWords(first_index + row - 1).c_str(), NumbersText(record).c_str(),
                   record.Contains(s.TestedNumber) ? "  *" : "");
  }
  return text;
}

std::string SkippingText(const DrawHistory& h, const AppState& s) {
  const SkippingFigures f = ComputeSkippingFigures(h, s.TestedNumber, s.TimePeriod);
  std::string text = Printf("Tested number: %d\n", s.TestedNumber) +
                     "Period: " + kPeriodNames[s.TimePeriod] + "\n";
  text += f.open_gap ? Printf("Open gap: %d draws since its last drawing\n", *f.open_gap)
                     : std::string("Open gap: none, the newest draw holds it\n");
  text += "\nGaps of (row + column) draws; the last cell counts 99 or more\n";
  text += "  Row     0     1     2     3     4     5     6     7     8     9\n";
  for (int row = 0; row < kSkipCounters; row += 10) {
    text += Printf("%5d", row);
    for (int column = 0; column < 10; ++column)
      text += Printf("%6d", f.SkipHistogram[row + column]);
    text += "\n";
  }
  return text;
}

std::string TrendText(const DrawHistory& h, const AppState& s) {
  const TrendGraphFigures f =
      ComputeTrendGraphFigures(h, s.SelectedDraw, s.SelectableDrawCount, s.TestedNumber);
  std::string text =
      Printf("Tested number: %d\n", s.TestedNumber) + SelectedDrawLine(s.SelectedDraw);
  text += Printf("Draws %d to %d (%d draws)\n\n", f.draw, f.last, f.last - f.draw + 1);
  text += " Draw  Drawn  Line height\n";
  // Each point after the first belongs to one draw; up is a smaller y.
  for (size_t i = 1; i < f.points.size(); ++i)
    text +=
        Printf("%5d  %5s  %11d\n", f.draw + static_cast<int>(i) - 1,
               h.Archive(f.draw + static_cast<int>(i) - 1).Contains(s.TestedNumber) ? "yes" : "no",
               f.points[0].y - f.points[i].y);
  return text;
}

std::string SelectedDrawText(const DrawHistory& h, const AppState& s) {
  const bool entry = s.WindowState == window_state::kSelectDateForEntry;
  const DrawRecord& record = entry ? h.WorkingCopy(s.WorkingRow) : h.Archive(s.SelectedDraw);
  return SelectedDrawLine(s.SelectedDraw) + "Numbers: " + NumbersText(record) + "\n";
}

std::string MainText(const DrawHistory& h) {
  return Printf("Draws held: %d, ", h.DrawCount()) + DrawDateWords(0) + " to " +
         DrawDateWords(h.LastDrawIndex()) +
         "\nNewest draw: " + NumbersText(h.Archive(h.LastDrawIndex())) + "\n";
}

std::string FiguresText(const DrawHistory& h, const AppState& s) {
  switch (s.WindowState) {
    case window_state::kFrequencyAnalyzer: return FrequencyText(h, s);
    case window_state::kRegressionAnalyzer: return RegressionText(h, s);
    case window_state::kConjunctionAnalyzer: return ConjunctionText(h, s);
    case window_state::kOverdueChart: return OverdueText(h);
    case window_state::kPatterns: return PatternsText(h, s);
    case window_state::kSkippingHabitTable: return SkippingText(h, s);
    case window_state::kRandomGenerator: {
      DrawRecord pick;
      pick.numbers = s.RandomPick;
      return "Random numbers: " + NumbersText(pick) + "\n";
    }
    case window_state::kFrequencyChart: {
      const FrequencyChartFigures f = ComputeFrequencyChartFigures(h, s.SelectedDraw);
      return SelectedDrawLine(s.SelectedDraw) + "Draws " + DrawDateWords(0) + " through " +
             DrawDateWords(f.draw) + Printf(", %d draws\n\n", f.draw + 1) +
             CountsTable("Drawn", f.counts);
    }
    case window_state::kTrendGraph: return TrendText(h, s);
    case window_state::kSelectDateForChart:
    case window_state::kSelectDateForEntry:
    case window_state::kSelectDateForTrend: return SelectedDrawText(h, s);
    default: return MainText(h);
  }
}

// The window in front that is not a dialog.
const Window* FrontWindow(const Desktop& desktop) {
  const std::vector<Window*> windows = desktop.Windows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if ((*it)->style() != FrameStyle::kDialog) return *it;
  return nullptr;
}

std::string Underlined(const std::string& title) {
  return title + "\n" + std::string(title.size(), '=') + "\n";
}

}  // namespace

std::string WindowText(const App& app) {
  const AppState& state = app.state();
  const bool analysis = window_state::IsAnalysisWindow(state.WindowState);
  const std::string title = analysis ? AnalysisWindowFor(state.WindowState).title : kMainTitle;
  // The entry being made is the window's, not yet the history's.
  const Window* front = FrontWindow(app.desktop());
  if (state.WindowState == window_state::kDataEntry && front && front->client())
    return Underlined(title) + front->client()->ShownText();
  return Underlined(title) + FiguresText(app.history(), state);
}

std::string ClipboardText(const App& app) {
  if (!app.desktop().ModalDialog()) return WindowText(app);
  // A message box copies as the desktop's do: its caption and its text.
  const ScreenDescription dialog = app.desktop().Describe();
  std::string text = Underlined(dialog.title);
  for (const std::string& line : dialog.texts) text += line + "\n";
  return text;
}

}  // namespace zentavo
