/*
 * Describes the analysis windows in a table indexed by WindowState code and opens them from it.
 * Small helpers build the button sets that windows share, BuildTable fills the rows, and
 * AnalysisWindowFor checks a code before it hands out a row. OpenAnalysisWindow updates the shared
 * state, gets the client from the factory, copies the row into a WindowSpec and joins client and
 * window. A new code needs a row here as well as a case in the factory.
 */
#include "shell/window_table.h"

#include <array>
#include <memory>

#include "resources/menus.h"
#include "resources/pictures.h"
#include "shell/app.h"
#include "shell/command_ids.h"
#include "shell/window_factory.h"
#include "shell/window_states.h"

namespace zentavo {
namespace {

using namespace window_state;

// The period travels in the command id itself, as base plus period, so the five buttons take
// consecutive ids.
ButtonSpec PeriodButton(int period, const char* label, int x, int width) {
  return ButtonSpec::At(cmd::kPeriodButtonBase + period, label, x, 395, width, 40);
}

// Each button starts where the one before it ends: 7 + 104 = 111, and so on up to 527. Exit is one
// wider than the rest, so that the row ends at 632 like the single wide Exit button, 7 + 625.
std::vector<ButtonSpec> PeriodButtons() {
  return {PeriodButton(1, "2 Years", 7, 104),   PeriodButton(2, "1 Year", 111, 104),
          PeriodButton(3, "6 Months", 215, 104), PeriodButton(4, "3 Months", 319, 104),
          PeriodButton(5, "6 Weeks", 423, 104),  ButtonSpec::At(cmd::kExit, "Exit", 527, 395, 105, 40)};
}

// The caller picks the exit command by level: first-level windows pass kExit, the trend graph
// passes kExitSecondLevel.
std::vector<ButtonSpec> NumberButtons(const char* down, int exit_id) {
  return {ButtonSpec::At(cmd::kNumberDown, down, 7, 395, 208, 40),
          ButtonSpec::At(cmd::kNumberUp, "Number UP", 215, 395, 208, 40),
          ButtonSpec::At(exit_id, "Exit", 423, 395, 209, 40)};
}

std::vector<ButtonSpec> SelectDateButtons(const char* open_label) {
  return {ButtonSpec::At(cmd::kOpenFollowing, open_label, 318, 310, 310, 60),
          ButtonSpec::At(cmd::kExit, "Exit", 318, 370, 310, 60),
          ButtonSpec::At(cmd::kOneDrawBack, "1 Draw Back", 10, 310, 150, 40),
          ButtonSpec::At(cmd::kEightDrawsBack, "8 Draws Back", 10, 350, 150, 40),
          ButtonSpec::At(cmd::kFirstEnteredDraw, "First Entered Draw", 10, 390, 150, 40),
          ButtonSpec::At(cmd::kOneDrawAhead, "1 Draw Ahead", 160, 310, 150, 40),
          ButtonSpec::At(cmd::kEightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40),
          ButtonSpec::At(cmd::kLastEnteredDraw, "Last Entered Draw", 160, 390, 150, 40)};
}

// Unlike SelectDateButtons this set has no First Entered Draw button; Last Entered Draw takes over
// its place and spans both columns, 150 + 150 = 300.
std::vector<ButtonSpec> DataEntrySelectDateButtons() {
  return {ButtonSpec::At(cmd::kOpenFollowing, "Enter/Change Data", 318, 310, 310, 60),
          ButtonSpec::At(cmd::kExit, "Exit", 318, 370, 310, 60),
          ButtonSpec::At(cmd::kOneDrawBack, "1 Draw Back", 10, 310, 150, 40),
          ButtonSpec::At(cmd::kEightDrawsBack, "8 Draws Back", 10, 350, 150, 40),
          ButtonSpec::At(cmd::kOneDrawAhead, "1 Draw Ahead", 160, 310, 150, 40),
          ButtonSpec::At(cmd::kEightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40),
          ButtonSpec::At(cmd::kLastEnteredDraw, "Last Entered Draw", 10, 390, 300, 40)};
}

// The size kLast + 1 lets a code serve directly as index. Entry 0, the main window, is not filled
// in, and AnalysisWindowFor does not let code 0 through.
std::array<AnalysisWindowEntry, kLast + 1> BuildTable() {
  std::array<AnalysisWindowEntry, kLast + 1> t;
  const std::vector<ButtonSpec> exit_only = {ButtonSpec::At(cmd::kExit, "Exit", 7, 395, 625, 40)};
  // The closing flag is resets_time_period. The select-date windows, the random generator and the
  // second-level windows have it false, so opening one of them keeps the current TimePeriod.
  t[kFrequencyAnalyzer] = {kFrequencyAnalyzer, "Frequency Analyzer", "menu1", PeriodButtons(), true};
  t[kRegressionAnalyzer] = {kRegressionAnalyzer, "Regression Analyzer", "menu2",
                            NumberButtons("Number DOWN", cmd::kExit), true};
  t[kConjunctionAnalyzer] = {kConjunctionAnalyzer, "Conjunction Analyzer", "menu3", PeriodButtons(),
                             true};
  t[kOverdueChart] = {kOverdueChart, "'OVERDUE' Chart", "menu4", exit_only, true};
  t[kSelectDateForChart] = {kSelectDateForChart, "Frequency Chart - Select Date", "menu5",
                            SelectDateButtons("View Chart"), false};
  t[kPatterns] = {kPatterns, "Patterns", "menu6", exit_only, true};
  t[kSelectDateForEntry] = {kSelectDateForEntry, "Enter New or Change Old Data - Select Date",
                            "menu7", DataEntrySelectDateButtons(), false};
  t[kSelectDateForTrend] = {kSelectDateForTrend, "Archives - Trend Graph Select Date", "menu8",
                            SelectDateButtons("View Graph"), false};
  t[kSkippingHabitTable] = {kSkippingHabitTable, "Skipping Habit Table", "menu9",
                            NumberButtons("Number DN", cmd::kExit), true};
  t[kRandomGenerator] = {
      kRandomGenerator, "Random Numbers Generator", "menu0",
      {ButtonSpec::At(cmd::kGenerate, "Generate New Random Numbers", 7, 386, 410, 50),
       ButtonSpec::At(cmd::kExit, "Exit", 417, 386, 215, 50)},
      false};
  t[kFrequencyChart] = {kFrequencyChart, "Frequency Chart", "menu_1",
                        {ButtonSpec::At(cmd::kExitSecondLevel, "Exit", 383, 396, 250, 40)}, false};
  t[kTrendGraph] = {kTrendGraph, "Trend Graph", "menu_2",
                    NumberButtons("Number DN", cmd::kExitSecondLevel), false};
  t[kDataEntry] = {
      kDataEntry, "Enter New Data", "menu_3",
      {ButtonSpec::At(cmd::kSaveEntry, "Save New Data and Exit", 353, 140, 279, 80),
       ButtonSpec::At(cmd::kExitSecondLevel, "Exit without Saving", 353, 356, 279, 80)},
      false};
  return t;
}

}  // namespace

// The check must come first: it ends the program for a code outside 1..13, which would otherwise
// index past the table or reach the unfilled entry 0. The table is built on the first call and
// kept from then on, so the returned reference stays valid between calls.
const AnalysisWindowEntry& AnalysisWindowFor(int code) {
  window_state::ExpectAnalysisWindow(code);
  static const std::array<AnalysisWindowEntry, window_state::kLast + 1> table = BuildTable();
  return table[code];
}

Window* OpenAnalysisWindow(App& app, int code, Window* owner) {
  const AnalysisWindowEntry& entry = AnalysisWindowFor(code);
  // The state changes before the client is constructed and the window created, so code that runs
  // during either step already finds the new code and period.
  app.state().WindowState = code;
  if (entry.resets_time_period) app.state().TimePeriod = 1;
  std::unique_ptr<SystemWindow> client = MakeAnalysisWindowClient(code, app);
  // CreateWindow takes over the client, so this plain pointer is kept to attach the window
  // afterwards.
  SystemWindow* client_ptr = client.get();
  WindowSpec window_spec;
  window_spec.owner = owner;
  window_spec.title = entry.title;
  window_spec.style = FrameStyle::kPopup;
  window_spec.frame = {0, 0, 640, 480};
  window_spec.menu = LoadMenuResource(entry.menu);
  window_spec.buttons = entry.buttons;
  window_spec.icon = &ProgramIcon();
  Window* window = app.desktop().CreateWindow(std::move(window_spec), std::move(client));
  client_ptr->Attach(window);
  return window;
}

}  // namespace zentavo
