/*
 * Builds the program's first window and puts the shared state into its starting condition. The
 * factory lays out the buttons and resets the state before it makes the client and the window, so
 * both are created over state that is already set. The client's own painting is a single bitmap.
 */
#include "shell/main_window.h"

#include <memory>

#include "resources/menus.h"
#include "resources/pictures.h"
#include "shell/app.h"

namespace zentavo {
void MainWindow::Paint(Canvas& canvas) { canvas.DrawBitmap(235, 30, Bitmap1()); }

Window* CreateMainWindow(App& app) {
  WindowSpec window_spec;
  window_spec.title = "Calvoria 'Zentavo' Lottery Analyzer";
  // The left column moves 20 right per row and the right column 20 left. In the second row the
  // left button ends at 30 + 229 = 259 and the right one starts at 379, exactly the 120 that Exit
  // fills.
  window_spec.buttons = {ButtonSpec::At(1000, "Frequency Analyses", 10, 260, 229, 35),
                  ButtonSpec::At(1001, "Regression Analyses", 30, 295, 229, 35),
                  ButtonSpec::At(1002, "Conjunction Analyses", 50, 330, 229, 35),
                  ButtonSpec::At(1003, "'OVERDUE' Chart", 70, 365, 229, 35),
                  ButtonSpec::At(1004, "Frequency Chart", 90, 400, 229, 35),
                  ButtonSpec::At(1005, "Patterns", 399, 260, 229, 35),
                  ButtonSpec::At(1008, "Skipping Habit Table", 379, 295, 229, 35),
                  ButtonSpec::At(1007, "Archives and Trend Analyses", 359, 330, 229, 35),
                  ButtonSpec::At(1006, "Enter New or Change Old Data", 339, 365, 229, 35),
                  ButtonSpec::At(1009, "Random Generator", 319, 400, 229, 35),
                  ButtonSpec::At(1010, "Exit Program", 259, 260, 120, 70)};
  window_spec.style = FrameStyle::kMain;
  window_spec.menu = LoadMenuResource("menum");
  window_spec.frame = {0, 0, 640, 480};
  window_spec.icon = &ProgramIcon();

  AppState& state = app.state();
  state.WindowState = 0;
  app.history().BuildWorkingCopy();
  app.MakeRandomPick();
  state.TestedNumber = 1;

  auto client = std::make_unique<MainWindow>(app);
  // Taken before the move below empties client; Attach still needs it once the window exists.
  MainWindow* main = client.get();
  Window* window = app.desktop().CreateWindow(std::move(window_spec), std::move(client));
  main->Attach(window);
  return window;
}

}  // namespace zentavo
