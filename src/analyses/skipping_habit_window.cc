#include "analyses/skipping_habit_window.h"

#include "analyses/skipping_habit_paint.h"
#include "shell/app.h"
#include "shell/command_ids.h"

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
  PaintSkippingTable(canvas,
                     figures_.Get({history.Revision(), state.TestedNumber, state.TimePeriod}, [&] {
                       return ComputeSkippingFigures(history, state.TestedNumber, state.TimePeriod);
                     }));
}

}  // namespace zentavo
