/*
 * Holds the fixed description of the analysis windows and turns one row of it into an open window.
 * Small helpers build the button rows that several windows share, and BuildTable puts them
 * together with title, menu and a factory function in an array indexed by window code.
 * AnalysisWindowFor checks a code and hands out its row. OpenAnalysisWindow first writes the
 * shared application state, then builds the client object, then the frame around it, and last ties
 * the two together; the later steps depend on that order.
 */
#include "system/window_table.h"

#include <array>
#include <memory>
#include <utility>

#include "analyses/conjunction_analyzer_window.h"
#include "analyses/frequency_analyzer_window.h"
#include "analyses/frequency_chart_window.h"
#include "analyses/overdue_chart_window.h"
#include "analyses/patterns_window.h"
#include "analyses/random_generator_window.h"
#include "analyses/regression_analyzer_window.h"
#include "analyses/skipping_habit_window.h"
#include "analyses/trend_graph_window.h"
#include "dateselect/data_entry_window.h"
#include "dateselect/select_date_window.h"
#include "resources/menus.h"
#include "resources/pictures.h"
#include "shell/app.h"
#include "shell/command_ids.h"
#include "shell/window_states.h"

namespace zentavo {
namespace {

using namespace window_state;

// Fits window classes built from the App alone to the signature of AnalysisWindowEntry::make. The
// code argument is dropped because the class itself already settles which window it is.
template <class W>
std::unique_ptr<SystemWindow> Make(App& app, int) {
  return std::make_unique<W>(app);
}

// One class serves three rows of the table, so here the code must be passed on: it is what tells
// the chart, entry and trend variants apart.
std::unique_ptr<SystemWindow> MakeSelectDate(App& app, int code) {
  return std::make_unique<SelectDateWindow>(app, code);
}

// The command id is the base plus the period, so period 3 gives kPeriodButtonBase + 3. The numbers
// passed in must therefore stay in step with whatever handles that range of ids.
ButtonLayout PeriodButton(int period, const char* label, int x, int width) {
  return ButtonLayout::At(cmd::kPeriodButtonBase + period, label, x, 395, width, 40);
}

// The buttons touch without gaps: from x = 7, five steps of 104 lead to 527, and the Exit button
// is 105 wide to end at 632, the right edge that the single wide Exit button also has (7 + 625).
std::vector<ButtonLayout> PeriodButtons() {
  return {PeriodButton(1, "2 Years", 7, 104),
          PeriodButton(2, "1 Year", 111, 104),
          PeriodButton(3, "6 Months", 215, 104),
          PeriodButton(4, "3 Months", 319, 104),
          PeriodButton(5, "6 Weeks", 423, 104),
          ButtonLayout::At(cmd::kExit, "Exit", 527, 395, 105, 40)};
}

// The label of the down button and the id of the exit button vary by window: the trend graph
// passes kExitSecondLevel, the other users kExit.
std::vector<ButtonLayout> NumberButtons(const char* down, int exit_id) {
  return {ButtonLayout::At(cmd::kNumberDown, down, 7, 395, 208, 40),
          ButtonLayout::At(cmd::kNumberUp, "Number UP", 215, 395, 208, 40),
          ButtonLayout::At(exit_id, "Exit", 423, 395, 209, 40)};
}

// Two columns of three 40-high buttons stand beside two 60-high ones, so both blocks run from y =
// 310 to 430. Only the label of the opening button differs between the callers.
std::vector<ButtonLayout> SelectDateButtons(const char* open_label) {
  return {ButtonLayout::At(cmd::kOpenFollowing, open_label, 318, 310, 310, 60),
          ButtonLayout::At(cmd::kExit, "Exit", 318, 370, 310, 60),
          ButtonLayout::At(cmd::kOneDrawBack, "1 Draw Back", 10, 310, 150, 40),
          ButtonLayout::At(cmd::kEightDrawsBack, "8 Draws Back", 10, 350, 150, 40),
          ButtonLayout::At(cmd::kFirstEnteredDraw, "First Entered Draw", 10, 390, 150, 40),
          ButtonLayout::At(cmd::kOneDrawAhead, "1 Draw Ahead", 160, 310, 150, 40),
          ButtonLayout::At(cmd::kEightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40),
          ButtonLayout::At(cmd::kLastEnteredDraw, "Last Entered Draw", 160, 390, 150, 40)};
}

// Unlike SelectDateButtons this has no button for the first entered draw; the one for the last
// draw takes both columns instead, 300 wide from x = 10 to 310.
std::vector<ButtonLayout> DataEntrySelectDateButtons() {
  return {ButtonLayout::At(cmd::kOpenFollowing, "Enter/Change Data", 318, 310, 310, 60),
          ButtonLayout::At(cmd::kExit, "Exit", 318, 370, 310, 60),
          ButtonLayout::At(cmd::kOneDrawBack, "1 Draw Back", 10, 310, 150, 40),
          ButtonLayout::At(cmd::kEightDrawsBack, "8 Draws Back", 10, 350, 150, 40),
          ButtonLayout::At(cmd::kOneDrawAhead, "1 Draw Ahead", 160, 310, 150, 40),
          ButtonLayout::At(cmd::kEightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40),
          ButtonLayout::At(cmd::kLastEnteredDraw, "Last Entered Draw", 10, 390, 300, 40)};
}

// The array has one place more than the highest code so that a code is its own index. Place 0
// keeps the default entry, whose make is null, and must not be opened. Rows are assigned by named
// code, so their order here doesn't matter, but the values inside a row are positional and must
// follow the member order of AnalysisWindowEntry.
std::array<AnalysisWindowEntry, kLast + 1> BuildTable() {
  std::array<AnalysisWindowEntry, kLast + 1> t;
  const std::vector<ButtonLayout> exit_only = {
      ButtonLayout::At(cmd::kExit, "Exit", 7, 395, 625, 40)};
  t[kFrequencyAnalyzer] = {
      kFrequencyAnalyzer,           "Frequency Analyzer", "menu1", PeriodButtons(), true,
      Make<FrequencyAnalyzerWindow>};
  t[kRegressionAnalyzer] = {kRegressionAnalyzer,
                            "Regression Analyzer",
                            "menu2",
                            NumberButtons("Number DOWN", cmd::kExit),
                            true,
                            Make<RegressionAnalyzerWindow>};
  t[kConjunctionAnalyzer] = {
      kConjunctionAnalyzer,           "Conjunction Analyzer", "menu3", PeriodButtons(), true,
      Make<ConjunctionAnalyzerWindow>};
  t[kOverdueChart] = {kOverdueChart, "'OVERDUE' Chart",       "menu4", exit_only,
                      true,          Make<OverdueChartWindow>};
  t[kSelectDateForChart] = {kSelectDateForChart,
                            "Frequency Chart - Select Date",
                            "menu5",
                            SelectDateButtons("View Chart"),
                            false,
                            MakeSelectDate};
  t[kPatterns] = {kPatterns, "Patterns", "menu6", exit_only, true, Make<PatternsWindow>};
  t[kSelectDateForEntry] = {kSelectDateForEntry,
                            "Enter New or Change Old Data - Select Date",
                            "menu7",
                            DataEntrySelectDateButtons(),
                            false,
                            MakeSelectDate};
  t[kSelectDateForTrend] = {kSelectDateForTrend,
                            "Archives - Trend Graph Select Date",
                            "menu8",
                            SelectDateButtons("View Graph"),
                            false,
                            MakeSelectDate};
  t[kSkippingHabitTable] = {kSkippingHabitTable,
                            "Skipping Habit Table",
                            "menu9",
                            NumberButtons("Number DN", cmd::kExit),
                            true,
                            Make<SkippingHabitTableWindow>};
  t[kRandomGenerator] = {
      kRandomGenerator,
      "Random Numbers Generator",
      "menu0",
      {ButtonLayout::At(cmd::kGenerate, "Generate New Random Numbers", 7, 386, 410, 50),
       ButtonLayout::At(cmd::kExit, "Exit", 417, 386, 215, 50)},
      false,
      Make<RandomGeneratorWindow>};
  // This row, the trend graph and data entry leave through kExitSecondLevel, where the rows above
  // use kExit.
  t[kFrequencyChart] = {
      kFrequencyChart, "Frequency Chart",
      "menu_1",        {ButtonLayout::At(cmd::kExitSecondLevel, "Exit", 383, 396, 250, 40)},
      false,           Make<FrequencyChartWindow>};
  t[kTrendGraph] = {kTrendGraph, "Trend Graph",
                    "menu_2",    NumberButtons("Number DN", cmd::kExitSecondLevel),
                    false,       Make<TrendGraphWindow>};
  t[kDataEntry] = {
      kDataEntry,
      "Enter New Data",
      "menu_3",
      {ButtonLayout::At(cmd::kSaveEntry, "Save New Data and Exit", 353, 140, 279, 80),
       ButtonLayout::At(cmd::kExitSecondLevel, "Exit without Saving", 353, 356, 279, 80)},
      false,
      Make<DataEntryWindow>};
  return t;
}

}  // namespace

// The code is checked before it is used as an index, since std::array does no bounds check of its
// own. The table is built on the first call and then kept, so the returned reference stays valid
// while the program runs.
const AnalysisWindowEntry& AnalysisWindowFor(int code) {
  window_state::ExpectAnalysisWindow(code);
  static const std::array<AnalysisWindowEntry, window_state::kLast + 1> table = BuildTable();
  return table[code];
}

Window* OpenAnalysisWindow(App& app, int code, Window* owner) {
  // Looking up the row first means that a code out of range ends the program before any state has
  // changed.
  const AnalysisWindowEntry& entry = AnalysisWindowFor(code);
  // WindowState, and TimePeriod where the row resets it, are set before make runs, so a client
  // constructor that reads them finds the values of the new window and not those of the one
  // before.
  app.state().WindowState = code;
  if (entry.resets_time_period) app.state().TimePeriod = 1;
  std::unique_ptr<SystemWindow> client = entry.make(app, code);
  // The plain pointer is taken now because client is null once it has been moved into
  // CreateWindow.
  SystemWindow* client_ptr = client.get();
  WindowLayout layout;
  layout.owner = owner;
  layout.title = entry.title;
  layout.style = FrameStyle::kPopup;
  layout.frame = {0, 0, 640, 480};
  layout.menu = LoadMenuResource(entry.menu);
  layout.buttons = entry.buttons;
  layout.icon = &ProgramIcon();
  Window* window = app.desktop().CreateWindow(std::move(layout), std::move(client));
  // The client can only learn its window after CreateWindow has returned, so neither its
  // constructor nor a call made on it during creation can count on being attached.
  client_ptr->Attach(window);
  return window;
}

}  // namespace zentavo
