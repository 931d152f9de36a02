/*
 * Turns a command number that reached a window into an action on that window or on the shared
 * state. DispatchCommand drops an id the receiver does not answer, then runs the table's handler
 * for it, or passes it to the receiver's OwnCommand. Handlers that change the tested number or
 * period store the new value in AppState before asking for a redraw.
 */
#include "shell/command_table.h"

#include <array>
#include <unordered_map>
#include <utility>

#include "resources/dialogs.h"
#include "shell/app.h"
#include "shell/command_ids.h"
#include "shell/system_window.h"
#include "shell/tested_number_step.h"
#include "shell/window_states.h"

namespace zentavo {
namespace {

using Handler = void (*)(App&, SystemWindow&, int);

// Both tests matter: the main window may receive a command while another window is on top, and the
// state alone does not tell who received it.
bool AtMainWindow(App& app, SystemWindow& receiver) {
  return app.state().WindowState == window_state::kMainWindow &&
         receiver.window() == app.main_window();
}

void ExitProgram(App& app, SystemWindow& receiver, int) {
  if (!AtMainWindow(app, receiver)) return;
  app.desktop().CloseWindow(app.main_window());
}

void ExitFirstLevel(App& app, SystemWindow& receiver, int) {
  // While a second-level window is on top, its first-level owner must stay open beneath it.
  if (window_state::IsSecondLevel(app.state().WindowState)) return;
  Window* w = receiver.window();
  if (!w || w->owner() != app.main_window()) return;
  // Help and WindowState are restored before the close, so code that runs during it already finds
  // the main window on top.
  SetMainHelpEnabled(app, true);
  app.state().WindowState = window_state::kMainWindow;
  app.desktop().CloseWindow(w);
}

void ExitSecondLevel(App& app, SystemWindow& receiver, int id) {
  Window* w = receiver.window();
  // Needs an owner other than the main window; the closing itself is left to the window's
  // OwnCommand.
  if (!w || !w->owner() || w->owner() == app.main_window()) return;
  receiver.OwnCommand(id);
}

// After a change of TestedNumber or TimePeriod: the skipping table redraws
// in place, every other window repaints its chart area.
void ShowSelectionChange(App& app, SystemWindow& receiver) {
  if (app.state().WindowState == window_state::kSkippingHabitTable) {
    app.SendInternalCommand(cmd::kDrawSkippingTable);
  } else {
    app.RefreshChart(receiver.window());
  }
}

void ChooseNumber(App& app, SystemWindow& receiver, int id) {
  // No range check is needed through the table, which holds only 601..642: 642 - 600 gives 42.
  app.state().TestedNumber = id - cmd::kNumberItemBase;
  ShowSelectionChange(app, receiver);
}

void ChoosePeriodItem(App& app, SystemWindow& receiver, int id) {
  app.state().TimePeriod = id - cmd::kPeriodItemBase;
  ShowSelectionChange(app, receiver);
}

void NumberDown(App& app, SystemWindow& receiver, int) {
  int& n = app.state().TestedNumber;
  // n is a reference into the state, so the new number is stored before the redraw; 1 steps to 42.
  n = PreviousTestedNumber(n);
  ShowSelectionChange(app, receiver);
}

void NumberUp(App& app, SystemWindow& receiver, int) {
  int& n = app.state().TestedNumber;
  n = NextTestedNumber(n);
  ShowSelectionChange(app, receiver);
}

void ChoosePeriodButton(App& app, SystemWindow& receiver, int id) {
  // Buttons 717..721 give periods 1..5; the table reaches period 6 only through menu item 106.
  app.state().TimePeriod = id - cmd::kPeriodButtonBase;
  app.RefreshChart(receiver.window());
}

void OpenHelp(App& app, SystemWindow& receiver, int id) {
  // An id without a template name, or a name without a template, opens nothing.
  const char* name = DialogTemplateForCommand(id);
  const DialogTemplate* dialog = name ? FindDialogTemplate(name) : nullptr;
  if (dialog) app.desktop().RunModalDialog(receiver.window(), *dialog);
}

// Ids 1000..1009 stay out on purpose of meaning: 1000 opens a window from the main window but
// saves in the data entry window, so OwnCommand must tell them apart.
std::unordered_map<int, Handler> BuildTable() {
  std::unordered_map<int, Handler> t;
  t[cmd::kExitProgram] = ExitProgram;
  t[cmd::kExit] = ExitFirstLevel;
  t[cmd::kExitSecondLevel] = ExitSecondLevel;
  for (int p = 1; p <= 5; ++p) t[cmd::kPeriodButtonBase + p] = ChoosePeriodButton;
  t[cmd::kNumberDown] = NumberDown;
  t[cmd::kNumberUp] = NumberUp;
  t[cmd::kAbout] = OpenHelp;
  for (int id = cmd::kHelpFirst; id <= cmd::kHelpLast; ++id) t[id] = OpenHelp;
  for (int id : {cmd::kHelpSelectDateChart, cmd::kHelpFrequencyChart, cmd::kHelpSelectDateEntry,
                 cmd::kHelpDataEntry, cmd::kHelpSelectDateTrend, cmd::kHelpTrendGraph}) {
    t[id] = OpenHelp;
  }
  for (int p = 1; p <= 6; ++p) t[cmd::kPeriodItemBase + p] = ChoosePeriodItem;
  for (int n = 1; n <= 42; ++n) t[cmd::kNumberItemBase + n] = ChooseNumber;
  return t;
}

// The removal and the answers to a close request come from a dialog's
// buttons, not from the window's own, and the window decides whether it acts.
bool IsInternal(int id) {
  return (id >= cmd::kRedrawCalendar && id <= cmd::kToggleEntryNumber) ||
         (id >= cmd::kRemoveNewestEntry && id <= cmd::kDiscardAndExitProgram);
}

}  // namespace

bool WindowAnswers(const App& app, const SystemWindow& receiver, int id) {
  // Internal commands pass before the window is looked up, as no button or menu item has to carry
  // them.
  if (IsInternal(id)) return true;
  const Window* w = receiver.window();
  if (!w) return false;
  return w->FindButton(id) != nullptr || app.desktop().MenuItemEnabled(w, id);
}

void DispatchCommand(App& app, SystemWindow& receiver, int id) {
  static const std::unordered_map<int, Handler> table = BuildTable();
  if (!WindowAnswers(app, receiver, id)) return;
  auto it = table.find(id);
  if (it != table.end()) {
    it->second(app, receiver, id);
  } else {
    // Not a command every window shares: the window's own, if any.
    receiver.OwnCommand(id);
  }
}

void SetMainHelpEnabled(App& app, bool enabled) {
  // About has id 12, outside the run 109..118, so the loop does not reach it.
  app.desktop().SetMenuItemEnabled(app.main_window(), cmd::kAbout, enabled);
  for (int id = cmd::kHelpFirst; id <= cmd::kHelpLast; ++id) {
    app.desktop().SetMenuItemEnabled(app.main_window(), id, enabled);
  }
}

}  // namespace zentavo
