/*
 * Shows the gap table by three routes: a full paint draws the grid and then the table, the
 * internal command rewrites the table alone, and ShownText lists the same figures as text. Both
 * drawing routes share DrawSkippingTableOn, which asks the cache for figures; the text route
 * computes its own. A TimePeriod must be chosen before any of them, as the computation requires a
 * valid one.
 */
#include "analyses/skipping_habit_window.h"

#include "analyses/skipping_habit_figures.h"
#include "analyses/skipping_habit_paint.h"
#include "history/periods.h"
#include "shell/app.h"
#include "shell/command_ids.h"
#include "shell/figures_text.h"

namespace zentavo {

void SkippingHabitTableWindow::Paint(Canvas& canvas) {
  PaintSkippingGrid(canvas);
  DrawSkippingTableOn(canvas);
}

void SkippingHabitTableWindow::OwnCommand(int id) {
  if (id != cmd::kDrawSkippingTable) return;
  Canvas canvas = app_.desktop().ClientCanvas(window());
  DrawSkippingTableOn(canvas);
}

void SkippingHabitTableWindow::DrawSkippingTableOn(Canvas& canvas) {
  const AppState& state = app_.state();
  const DrawHistory& history = app_.history();
  // The key holds everything the figures depend on; a further input to the computation would have
  // to join it, or old figures could be shown.
  PaintSkippingTable(canvas,
                     figures_.Get({history.Revision(), state.TestedNumber, state.TimePeriod}, [&] {
                       return ComputeSkippingFigures(history, state.TestedNumber, state.TimePeriod);
                     }));
}

std::string SkippingHabitTableWindow::ShownText() const {
  const AppState& s = app_.state();
  const SkippingFigures f = ComputeSkippingFigures(app_.history(), s.TestedNumber, s.TimePeriod);
  std::string text = Printf("Tested number: %d\n", s.TestedNumber) +
                     "Period: " + PeriodTitles[s.TimePeriod] + "\n";
  text += f.open_gap ? Printf("Open gap: %d draws since its last drawing\n", *f.open_gap)
                     : std::string("Open gap: none, the newest draw holds it\n");
  text += "\nGaps of (row + column) draws; the last cell counts 99 or more\n";
  text += "  Row     0     1     2     3     4     5     6     7     8     9\n";
  for (int row = 0; row < kSkipCounters; row += 10) {
    text += Printf("%5d", row);
    // Row 10, column 3 is counter 13.
    for (int column = 0; column < 10; ++column)
      text += Printf("%6d", f.SkipHistogram[row + column]);
    text += "\n";
  }
  return text;
}

}  // namespace zentavo
