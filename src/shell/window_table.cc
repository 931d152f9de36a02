#include "shell/window_table.h"

#include <array>
#include <memory>

#include "resources/menus.h"
#include "resources/pictures.h"
#include "shell/app.h"
#include "shell/window_factory.h"

namespace zentavo {
namespace {

std::vector<ButtonSpec> PeriodButtons() {
  return {ButtonSpec::At(717, "2 Years", 7, 395, 104, 40),   ButtonSpec::At(718, "1 Year", 111, 395, 104, 40),
          ButtonSpec::At(719, "6 Months", 215, 395, 104, 40), ButtonSpec::At(720, "3 Months", 319, 395, 104, 40),
          ButtonSpec::At(721, "6 Weeks", 423, 395, 104, 40),  ButtonSpec::At(1013, "Exit", 527, 395, 105, 40)};
}

std::vector<ButtonSpec> NumberButtons(const char* down, int exit_id) {
  return {ButtonSpec::At(1015, down, 7, 395, 208, 40), ButtonSpec::At(1016, "Number UP", 215, 395, 208, 40),
          ButtonSpec::At(exit_id, "Exit", 423, 395, 209, 40)};
}

std::vector<ButtonSpec> SelectDateButtons(const char* open_label) {
  return {ButtonSpec::At(1020, open_label, 318, 310, 310, 60),
          ButtonSpec::At(1013, "Exit", 318, 370, 310, 60),
          ButtonSpec::At(1021, "1 Draw Back", 10, 310, 150, 40),
          ButtonSpec::At(1023, "8 Draws Back", 10, 350, 150, 40),
          ButtonSpec::At(1025, "First Entered Draw", 10, 390, 150, 40),
          ButtonSpec::At(1022, "1 Draw Ahead", 160, 310, 150, 40),
          ButtonSpec::At(1024, "8 Draws Ahead", 160, 350, 150, 40),
          ButtonSpec::At(1026, "Last Entered Draw", 160, 390, 150, 40)};
}

std::array<AnalysisWindowEntry, 14> BuildTable() {
  std::array<AnalysisWindowEntry, 14> t;
  t[1] = {1, "Frequency Analyzer", "menu1", PeriodButtons(), true};
  t[2] = {2, "Regression Analyzer", "menu2", NumberButtons("Number DOWN", 1013), true};
  t[3] = {3, "Conjunction Analyzer", "menu3", PeriodButtons(), true};
  t[4] = {4, "'OVERDUE' Chart", "menu4", {ButtonSpec::At(1013, "Exit", 7, 395, 625, 40)}, true};
  t[5] = {5, "Frequency Chart - Select Date", "menu5", SelectDateButtons("View Chart"), false};
  t[6] = {6, "Patterns", "menu6", {ButtonSpec::At(1013, "Exit", 7, 395, 625, 40)}, true};
  t[7] = {7, "Enter New or Change Old Data - Select Date", "menu7",
          {ButtonSpec::At(1020, "Enter/Change Data", 318, 310, 310, 60), ButtonSpec::At(1013, "Exit", 318, 370, 310, 60),
           ButtonSpec::At(1021, "1 Draw Back", 10, 310, 150, 40), ButtonSpec::At(1023, "8 Draws Back", 10, 350, 150, 40),
           ButtonSpec::At(1022, "1 Draw Ahead", 160, 310, 150, 40), ButtonSpec::At(1024, "8 Draws Ahead", 160, 350, 150, 40),
           ButtonSpec::At(1026, "Last Entered Draw", 10, 390, 300, 40)},
          false};
  t[8] = {8, "Archives - Trend Graph Select Date", "menu8", SelectDateButtons("View Graph"), false};
  t[9] = {9, "Skipping Habit Table", "menu9", NumberButtons("Number DN", 1013), true};
  t[10] = {10, "Random Numbers Generator", "menu0",
           {ButtonSpec::At(1019, "Generate New Random Numbers", 7, 386, 410, 50), ButtonSpec::At(1013, "Exit", 417, 386, 215, 50)},
           false};
  t[11] = {11, "Frequency Chart", "menu_1", {ButtonSpec::At(1017, "Exit", 383, 396, 250, 40)}, false};
  t[12] = {12, "Trend Graph", "menu_2", NumberButtons("Number DN", 1017), false};
  t[13] = {13, "Enter New Data", "menu_3",
           {ButtonSpec::At(1000, "Save New Data and Exit", 353, 140, 279, 80),
            ButtonSpec::At(1017, "Exit without Saving", 353, 356, 279, 80)},
           false};
  return t;
}

}  // namespace

const AnalysisWindowEntry& AnalysisWindowFor(int code) {
  static const std::array<AnalysisWindowEntry, 14> table = BuildTable();
  return table[code >= 1 && code <= 13 ? code : 1];
}

Window* OpenAnalysisWindow(App& app, int code, Window* owner) {
  const AnalysisWindowEntry& entry = AnalysisWindowFor(code);
  app.state().WindowState = code;
  if (entry.resets_time_period) app.state().TimePeriod = 1;
  std::unique_ptr<SystemWindow> client = MakeAnalysisWindowClient(code, app);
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
