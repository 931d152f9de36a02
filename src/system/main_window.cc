#include "system/main_window.h"

#include <memory>
#include <utility>

#include "history/draw_dates.h"
#include "resources/menus.h"
#include "resources/pictures.h"
#include "shell/app.h"
#include "shell/command_ids.h"
#include "shell/figures_text.h"
#include "shell/window_states.h"

namespace zentavo {
void MainWindow::Paint(Canvas& canvas) { canvas.DrawBitmap(235, 30, Bitmap1()); }

std::string MainWindow::ShownText() const {
  const DrawHistory& h = app_.history();
  return Printf("Draws held: %d, ", h.DrawCount()) + DrawDateWords(0) + " to " +
         DrawDateWords(h.LastDrawIndex()) +
         "\nNewest draw: " + NumbersText(h.Archive(h.LastDrawIndex())) + "\n";
}

Window* CreateMainWindow(App& app) {
  WindowLayout layout;
  layout.title = "Calvoria 'Zentavo' Lottery Analyzer";
  using namespace window_state;
  auto open = [](int state, const char* label, int x, int y) {
    return ButtonLayout::At(cmd::OpenWindowButton(state), label, x, y, 229, 35);
  };
  layout.buttons = {open(kFrequencyAnalyzer, "Frequency Analyses", 10, 260),
                    open(kRegressionAnalyzer, "Regression Analyses", 30, 295),
                    open(kConjunctionAnalyzer, "Conjunction Analyses", 50, 330),
                    open(kOverdueChart, "'OVERDUE' Chart", 70, 365),
                    open(kSelectDateForChart, "Frequency Chart", 90, 400),
                    open(kPatterns, "Patterns", 399, 260),
                    open(kSkippingHabitTable, "Skipping Habit Table", 379, 295),
                    open(kSelectDateForTrend, "Archives and Trend Analyses", 359, 330),
                    open(kSelectDateForEntry, "Enter New or Change Old Data", 339, 365),
                    open(kRandomGenerator, "Random Generator", 319, 400),
                    ButtonLayout::At(cmd::kExitProgram, "Exit Program", 259, 260, 120, 70)};
  layout.style = FrameStyle::kMain;
  layout.menu = LoadMenuResource("menum");
  layout.frame = {0, 0, 640, 480};
  layout.icon = &ProgramIcon();

  AppState& state = app.state();
  state.WindowState = kMainWindow;
  app.history().BuildWorkingCopy();
  app.MakeRandomPick();
  state.TestedNumber = 1;

  auto client = std::make_unique<MainWindow>(app);
  MainWindow* main = client.get();
  Window* window = app.desktop().CreateWindow(std::move(layout), std::move(client));
  main->Attach(window);
  return window;
}

}  // namespace zentavo
