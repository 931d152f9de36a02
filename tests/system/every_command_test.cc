// Every command number 0..65535 in every reachable window state, sent as
// the routing delivers it (to the main window, which hands it to the
// focused window) and chosen from the top window's menu. A number that the
// state does not give a meaning must change nothing at all; a number it
// does answer must leave every invariant of the state intact.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shell/command_ids.h"
#include "system/state_invariants.h"
#include "system/system_fixture.h"

namespace zentavo {
namespace {

using testing::SystemFixture;

struct StateCase {
  const char* name;
  const char* script;  // actions that lead from the start to the state
  std::set<int> answers;
};

std::set<int> Range(int first, int last) {
  std::set<int> s;
  for (int id = first; id <= last; ++id) s.insert(id);
  return s;
}

std::set<int> Join(std::initializer_list<std::set<int>> parts) {
  std::set<int> all;
  for (const auto& p : parts) all.insert(p.begin(), p.end());
  return all;
}

// The commands each state gives a meaning to, written from the window
// table: the buttons of the window on top, the items of its menu that are
// not gray, and the internal command its own window redraws with.
std::vector<StateCase> StateCases() {
  const std::set<int> numbers = Range(601, 642);
  const std::set<int> jumps = Join({Range(301, 304), Range(401, 404)});
  const std::set<int> chart_navigation = Range(1021, 1026);
  const std::set<int> entry_navigation{1021, 1022, 1023, 1024, 1026};
  return {
      {"Main", "", Join({Range(1000, 1010), {12}, Range(109, 118)})},
      {"FrequencyAnalyzer", "button:1000", Join({Range(717, 721), {1013, 109}})},
      {"RegressionAnalyzer", "button:1001", Join({{1015, 1016, 1013, 110}, numbers})},
      {"ConjunctionAnalyzer", "button:1002", Join({Range(717, 721), {1013, 111}})},
      {"OverdueChart", "button:1003", {1013, 112}},
      {"SelectDateForChart", "button:1004",
       Join({{1020, 1013, 1131, 11115}, chart_navigation, jumps})},
      {"Patterns", "button:1005", {1013, 114, 11116}},
      {"SelectDateForEntry", "button:1006", Join({{1020, 1013, 1151, 11115}, entry_navigation})},
      {"SelectDateForGraph", "button:1007",
       Join({{1020, 1013, 1161, 11115}, chart_navigation, jumps})},
      {"SkippingHabitTable", "button:1008",
       Join({{1015, 1016, 1013, 117, 11117}, numbers, Range(101, 106)})},
      {"RandomGenerator", "button:1009", {1019, 1013, 118}},
      {"FrequencyChart", "button:1004 button:1020", {1017, 1132}},
      {"TrendGraph", "button:1007 button:1020", Join({{1015, 1016, 1017, 1162}, numbers})},
      {"DataEntry", "button:1006 button:1020", {1000, 1017, 1152, 11118}},
      // A dialog answers only its own button.
      {"HelpOverMain", "menu:109", {1}},
      {"HelpOverSelectDate", "button:1004 menu:1131", {1}},
  };
}

void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

struct WindowPicture {
  Window* window;
  std::string title;
  Rect frame;
  Window* owner;
  bool visible;
  std::vector<std::pair<int, bool>> items;  // command, enabled
  bool operator==(const WindowPicture& o) const {
    return window == o.window && title == o.title && frame == o.frame && owner == o.owner &&
           visible == o.visible && items == o.items;
  }
};

void ItemsOf(const Desktop& d, const Window* w, const std::vector<MenuItem>& items,
             std::vector<std::pair<int, bool>>& out) {
  for (const MenuItem& item : items) {
    if (item.IsPopup()) {
      ItemsOf(d, w, item.items, out);
    } else {
      out.emplace_back(item.command, d.MenuItemEnabled(w, item.command));
    }
  }
}

// Everything a command could change, short of the pixels.
struct Snapshot {
  AppState state;
  int draw_count = 0;
  std::vector<DrawRecord> working_copy;
  std::vector<WindowPicture> windows;
  Window* focus = nullptr;
  int focus_button = 0;
  bool minimized = false;
  bool quit = false;

  static Snapshot Of(SystemFixture& f) {
    Snapshot s;
    s.state = f.state();
    s.draw_count = f.history.DrawCount();
    for (int row = 1; row <= 209; ++row) s.working_copy.push_back(f.history.WorkingCopy(row));
    for (Window* w : f.desktop.Windows()) {
      WindowPicture p{w, w->title(), w->frame(), w->owner(), w->visible(), {}};
      for (const MenuItem& popup : w->menu().popups) ItemsOf(f.desktop, w, popup.items, p.items);
      s.windows.push_back(std::move(p));
    }
    s.focus = f.desktop.FocusWindow();
    s.focus_button = f.desktop.FocusButton();
    s.minimized = f.desktop.minimized();
    s.quit = f.desktop.quit_requested();
    return s;
  }

  // The first difference from o, or "".
  std::string Differs(const Snapshot& o) const {
    const AppState& a = state;
    const AppState& b = o.state;
    if (a.WindowState != b.WindowState) return "WindowState " + std::to_string(b.WindowState);
    if (a.TestedNumber != b.TestedNumber) return "TestedNumber " + std::to_string(b.TestedNumber);
    if (a.TimePeriod != b.TimePeriod) return "TimePeriod " + std::to_string(b.TimePeriod);
    if (a.SelectedDraw != b.SelectedDraw) return "SelectedDraw " + std::to_string(b.SelectedDraw);
    if (a.SelectableDrawCount != b.SelectableDrawCount) return "SelectableDrawCount";
    if (a.WorkingRow != b.WorkingRow) return "WorkingRow " + std::to_string(b.WorkingRow);
    if (a.date_texts.DayText != b.date_texts.DayText ||
        a.date_texts.DrawDateText != b.date_texts.DrawDateText ||
        a.date_texts.DrawDateCountText != b.date_texts.DrawDateCountText) {
      return "the date texts";
    }
    if (a.RandomPick != b.RandomPick) return "RandomPick";
    if (draw_count != o.draw_count) return "DrawCount " + std::to_string(o.draw_count);
    if (working_copy != o.working_copy) return "the working copy";
    if (windows.size() != o.windows.size())
      return std::to_string(o.windows.size()) + " windows open";
    for (size_t i = 0; i < windows.size(); ++i) {
      if (!(windows[i] == o.windows[i]))
        return "window '" + windows[i].title + "' (frame, owner or menu)";
    }
    if (focus != o.focus || focus_button != o.focus_button) return "the focus";
    if (minimized != o.minimized) return "minimized";
    if (quit != o.quit) return "the main window closed";
    return "";
  }
};

std::unique_ptr<SystemFixture> Reach(const StateCase& c) {
  auto f = std::make_unique<SystemFixture>();
  f->Do(c.script);
  return f;
}

enum class Route { kSendToMain, kChooseFromMenu };

const char* RouteName(Route r) {
  return r == Route::kSendToMain ? "sent to the main window" : "chosen from the menu";
}

void Deliver(SystemFixture& f, Route route, int id) {
  if (route == Route::kSendToMain) {
    f.desktop.SendCommand(f.app.main_window(), id);
  } else if (Window* top = f.desktop.TopWindow()) {
    f.desktop.ChooseMenuCommand(top, id);
  }
}

class EveryCommand : public ::testing::TestWithParam<StateCase> {};

// Unanswered numbers go to one running program: each must leave it exactly
// as it was, so the next number meets the same state.
TEST_P(EveryCommand, NumbersTheStateDoesNotAnswerChangeNothing) {
  const StateCase& c = GetParam();
  auto f = Reach(c);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  ASSERT_EQ(CheckStateInvariants(f->app), "") << c.name;
  const Snapshot before = Snapshot::Of(*f);
  ASSERT_TRUE(f->desktop.TopWindow());
  const Surface pixels = f->desktop.TopWindow()->client_surface();
  const Surface screen = f->desktop.screen();
  long tried = 0;
  int failures = 0;
  for (Route route : {Route::kSendToMain, Route::kChooseFromMenu}) {
    for (int id = 0; id <= 65535 && failures < 5; ++id) {
      if (c.answers.count(id)) continue;
      ++tried;
      Deliver(*f, route, id);
      const bool damaged = !f->desktop.Update().Empty();
      std::string change = before.Differs(Snapshot::Of(*f));
      // Repainting is allowed as long as it paints the same picture.
      if (change.empty() && (damaged || id % 4096 == 0)) {
        if (f->desktop.TopWindow()->client_surface().pixels() != pixels.pixels()) {
          change = "the top window's client pixels";
        } else if (f->desktop.screen().pixels() != screen.pixels()) {
          change = "the screen";
        }
      }
      if (!change.empty()) {
        ADD_FAILURE() << c.name << ": command " << id << " " << RouteName(route) << " changed "
                      << change;
        ++failures;
        f = Reach(c);  // go on from a clean state
      }
    }
  }
  if (failures == 0) {
    EXPECT_EQ(tried, 2 * (65536 - static_cast<long>(c.answers.size())));
  }
  RecordProperty("commands_tried", static_cast<int>(tried));
}

// Answered numbers act, each on a program of its own in the state; what
// they leave must still be a sound state.
TEST_P(EveryCommand, NumbersTheStateAnswersLeaveASoundState) {
  const StateCase& c = GetParam();
  for (Route route : {Route::kSendToMain, Route::kChooseFromMenu}) {
    for (int id : c.answers) {
      auto f = Reach(c);
      ASSERT_FALSE(::testing::Test::HasFatalFailure());
      Deliver(*f, route, id);
      f->desktop.Update();
      EXPECT_EQ(CheckStateInvariants(f->app), "")
          << c.name << ": command " << id << " " << RouteName(route);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(States, EveryCommand, ::testing::ValuesIn(StateCases()),
                         [](const ::testing::TestParamInfo<StateCase>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace zentavo
