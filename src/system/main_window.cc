/*
 * Builds the program's first window and answers its buttons. One table of ten buttons serves both
 * ends: CreateMainWindow lays them out from it, and OwnCommand finds a pressed id in it to learn
 * which window state to open. Exit Program is laid out separately, so OwnCommand passes over its
 * id.
 */
#include "system/main_window.h"

#include <memory>
#include <utility>

#include "history/draw_dates.h"
#include "resources/menus.h"
#include "resources/pictures.h"
#include "shell/app.h"
#include "shell/command_ids.h"
#include "shell/command_table.h"
#include "shell/figures_text.h"
#include "shell/window_states.h"

namespace zentavo {
namespace {

using namespace window_state;

// A button of the main window that opens a first-level window.
struct OpeningButton {
  int id;
  int state;
  const char* label;
  int x;
  int y;
};

constexpr OpeningButton Opening(int state, const char* label, int x, int y) {
  return {cmd::OpenWindowButton(state), state, label, x, y};
}

// Both columns step 20 inwards and 35 down, the button height, so rows touch without overlapping.
// In the second row the left button ends at 30 + 229 = 259, where Exit Program begins, and the
// right one starts at 259 + 120 = 379, where it ends.
constexpr OpeningButton kOpeningButtons[] = {
    Opening(kFrequencyAnalyzer, "Frequency Analyses", 10, 260),
    Opening(kRegressionAnalyzer, "Regression Analyses", 30, 295),
    Opening(kConjunctionAnalyzer, "Conjunction Analyses", 50, 330),
    Opening(kOverdueChart, "'OVERDUE' Chart", 70, 365),
    Opening(kSelectDateForChart, "Frequency Chart", 90, 400),
    Opening(kPatterns, "Patterns", 399, 260),
    Opening(kSkippingHabitTable, "Skipping Habit Table", 379, 295),
    Opening(kSelectDateForTrend, "Archives and Trend Analyses", 359, 330),
    Opening(kSelectDateForEntry, "Enter New or Change Old Data", 339, 365),
    Opening(kRandomGenerator, "Random Generator", 319, 400),
};

}  // namespace

void MainWindow::Paint(Canvas& canvas) { canvas.DrawBitmap(235, 30, Bitmap1()); }

std::string MainWindow::ShownText() const {
  const DrawHistory& h = app_.history();
  return Printf("Draws held: %d, ", h.DrawCount()) + DrawDateWords(0) + " to " +
         DrawDateWords(h.LastDrawIndex()) +
         "\nNewest draw: " + NumbersText(h.Archive(h.LastDrawIndex())) + "\n";
}

void MainWindow::OwnCommand(int id) {
  // With an analysis window open the state differs, and a second one must not be opened over it.
  if (app_.state().WindowState != kMainWindow) return;
  for (const OpeningButton& b : kOpeningButtons) {
    if (b.id != id) continue;
    // CheckMenus expects these items gray in every state but the main window's.
    SetMainHelpEnabled(app_, false);
    app_.OpenAnalysisWindow(b.state, app_.main_window());
    return;
  }
}

Window* CreateMainWindow(App& app) {
  WindowLayout layout;
  layout.title = "Calvoria 'Zentavo' Lottery Analyzer";
  for (const OpeningButton& b : kOpeningButtons) {
    layout.buttons.push_back(ButtonLayout::At(b.id, b.label, b.x, b.y, 229, 35));
  }
  layout.buttons.push_back(ButtonLayout::At(cmd::kExitProgram, "Exit Program", 259, 260, 120, 70));
  layout.style = FrameStyle::kMain;
  layout.menu = LoadMenuResource("menum");
  layout.frame = {0, 0, 640, 480};
  layout.icon = &ProgramIcon();

  // Set before the window is created, so that it never shows over half-set state.
  AppState& state = app.state();
  state.WindowState = kMainWindow;
  app.history().BuildWorkingCopy();
  app.MakeRandomPick();
  state.TestedNumber = 1;

  auto client = std::make_unique<MainWindow>(app);
  // Taken before the move below empties client; Attach needs the window that CreateWindow returns.
  MainWindow* main = client.get();
  Window* window = app.desktop().CreateWindow(std::move(layout), std::move(client));
  main->Attach(window);
  return window;
}

}  // namespace zentavo
