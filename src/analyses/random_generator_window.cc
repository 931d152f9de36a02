#include "analyses/random_generator_window.h"

#include "analyses/random_generator_paint.h"
#include "shell/app.h"
#include "shell/command_ids.h"
#include "shell/figures_text.h"

namespace zentavo {

void RandomGeneratorWindow::Paint(Canvas& canvas) {
  SortRandomPick(app_.state().RandomPick);
  PaintRandomGenerator(canvas, app_.state().RandomPick);
}

void RandomGeneratorWindow::OwnCommand(int id) {
  if (id != cmd::kGenerate) return;
  // The refresh only marks the chart area; the paint that shows the new
  // pick runs after this handler returns.
  app_.RefreshChart(window());
  app_.MakeRandomPick();
}

std::string RandomGeneratorWindow::ShownText() const {
  DrawRecord pick;
  pick.numbers = app_.state().RandomPick;
  return "Random numbers: " + NumbersText(pick) + "\n";
}

}  // namespace zentavo
