// The main window, the window table and the WindowState machine, driven as a
// user drives them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "resources/pictures.h"
#include "shell/command_ids.h"
#include "system_fixture.h"

namespace zentavo {
namespace {

using testing::SystemFixture;

// Keeps the order of w->buttons(), and the callers compare whole vectors, so a button that moves
// fails the test just as a missing one does.
std::vector<int> ButtonIds(const Window* w) {
  std::vector<int> ids;
  for (const Button& b : w->buttons()) ids.push_back(b.layout.id);
  return ids;
}

// Eleven ids: 12 and the run 109 to 118. The tests use them as one group that is enabled on the
// main window at the start, disabled while another window is open, and enabled again after Exit.
std::vector<int> MainHelpItems() {
  std::vector<int> ids{12};
  for (int id = 109; id <= 118; ++id) ids.push_back(id);
  return ids;
}

TEST(Start, MainWindowAsTheProgramOpens) {
  SystemFixture f;
  EXPECT_EQ(f.state().WindowState, 0);
  EXPECT_EQ(f.state().TestedNumber, 1);
  Window* main = f.app.main_window();
  ASSERT_EQ(f.top(), main);
  EXPECT_EQ(main->title(), "Calvoria 'Zentavo' Lottery Analyzer");
  EXPECT_EQ(main->frame(), (Rect{0, 0, 640, 480}));
  EXPECT_EQ(ButtonIds(main),
            (std::vector<int>{1000, 1001, 1002, 1003, 1004, 1005, 1008, 1007, 1006, 1009, 1010}));
  for (int id : MainHelpItems()) EXPECT_TRUE(f.desktop.MenuItemEnabled(main, id)) << id;
  const Bitmap& picture = Bitmap1();
  // Two opposite corners and a middle point stand for the whole picture, whose top left pixel lies
  // at client (235, 30).
  for (Point p : {Point{0, 0}, Point{82, 83}, Point{164, 165}}) {
    EXPECT_EQ(main->client_surface().At(235 + p.x, 30 + p.y), picture.At(p.x, p.y));
  }
  // The columns just outside the picture: it runs from x = 235 to 235 + 164 = 399, so 234 and 400
  // must still show the background.
  EXPECT_EQ(main->client_surface().At(234, 100), colors::kLightGrey);
  EXPECT_EQ(main->client_surface().At(400, 100), colors::kLightGrey);
  // The random pick of the start: six distinct numbers 1..42.
  std::set<int> pick(f.state().RandomPick.begin(), f.state().RandomPick.end());
  // A set drops repeats, so a pick with one number twice would give 5 here. It is also sorted,
  // which lets its first and last elements bound all the others.
  EXPECT_EQ(pick.size(), 6u);
  EXPECT_GE(*pick.begin(), 1);
  EXPECT_LE(*pick.rbegin(), 42);
}

// One row of expectations per main-window button: the id to press, then the WindowState, title,
// button order and enabled help item that must follow.
struct Opening {
  int button;
  int state;
  const char* title;
  std::vector<int> buttons;
  // Checked on the opened window's own menu. The three Select Date rows expect the four-digit ids
  // 1131, 1151 and 1161, where the others expect an id from the main window's run.
  int help_item;
};

// Built on the first call and then shared by reference. Button 1010 has no row because it ends the
// program instead of opening a window. In these rows the state is the button id less 999, so 1006
// gives 7.
const std::vector<Opening>& Openings() {
  static const std::vector<Opening> kOpenings = {
      {1000, 1, "Frequency Analyzer", {717, 718, 719, 720, 721, 1013}, 109},
      {1001, 2, "Regression Analyzer", {1015, 1016, 1013}, 110},
      {1002, 3, "Conjunction Analyzer", {717, 718, 719, 720, 721, 1013}, 111},
      {1003, 4, "'OVERDUE' Chart", {1013}, 112},
      {1004,
       5,
       "Frequency Chart - Select Date",
       {1020, 1013, 1021, 1023, 1025, 1022, 1024, 1026},
       1131},
      {1005, 6, "Patterns", {1013}, 114},
      {1006,
       7,
       "Enter New or Change Old Data - Select Date",
       {1020, 1013, 1021, 1023, 1022, 1024, 1026},
       1151},
      {1007,
       8,
       "Archives - Trend Graph Select Date",
       {1020, 1013, 1021, 1023, 1025, 1022, 1024, 1026},
       1161},
      {1008, 9, "Skipping Habit Table", {1015, 1016, 1013}, 117},
      {1009, 10, "Random Numbers Generator", {1019, 1013}, 118},
  };
  return kOpenings;
}

TEST(Lifecycle, EveryMainButtonOpensItsWindowAndExitReturns) {
  for (const Opening& o : Openings()) {
    SCOPED_TRACE(o.title);
    // A new fixture for each row, so no row starts from the state the previous one left behind.
    SystemFixture f;
    // 17 differs from the starting value 1, so the later check would catch an opening that resets
    // the number as well as one that changes it.
    f.state().TestedNumber = 17;
    f.Press(o.button);
    Window* w = f.top();
    ASSERT_NE(w, f.app.main_window());
    EXPECT_EQ(f.state().WindowState, o.state);
    EXPECT_EQ(w->title(), o.title);
    EXPECT_EQ(w->owner(), f.app.main_window());
    EXPECT_EQ(w->frame(), (Rect{0, 0, 640, 480}));
    EXPECT_EQ(ButtonIds(w), o.buttons);
    EXPECT_TRUE(f.desktop.MenuItemEnabled(w, o.help_item));
    EXPECT_EQ(f.state().TestedNumber, 17);
    // The main window's help items go off as a group while the other window is up; the loop after
    // Exit checks that each one comes back.
    for (int id : MainHelpItems()) EXPECT_FALSE(f.desktop.MenuItemEnabled(f.app.main_window(), id));

    f.Press(1013);
    EXPECT_EQ(f.state().WindowState, 0);
    EXPECT_EQ(f.top(), f.app.main_window());
    for (int id : MainHelpItems()) EXPECT_TRUE(f.desktop.MenuItemEnabled(f.app.main_window(), id));
  }
}

TEST(Lifecycle, WindowsThatReadThePeriodOpenOnTwoYears) {
  for (int button : {1000, 1001, 1002, 1003, 1005, 1008}) {
    SystemFixture f;
    // Set to something other than 1 beforehand, so that the 1 expected below can only come from
    // opening the window.
    f.state().TimePeriod = 4;
    f.Press(button);
    EXPECT_EQ(f.state().TimePeriod, 1) << button;
  }
}

TEST(Lifecycle, MainButtonsAndExitProgramDoNothingWhileAWindowIsOpen) {
  SystemFixture f;
  f.Press(1005);
  Window* patterns = f.top();
  // Drag the window aside and use the main window's buttons under it.
  f.Do("drag:300,9,600,300");
  Window* main = f.app.main_window();
  for (int id : {1000, 1004, 1009, 1010}) {
    // The press is addressed to the main window by pointer, since the top window is now another
    // one. Update then runs whatever the press may have queued, so a delayed reaction would show
    // in the checks below too.
    f.desktop.PressButton(main, id);
    f.desktop.Update();
  }
  EXPECT_EQ(f.state().WindowState, 6);
  EXPECT_EQ(f.desktop.Windows().size(), 2u);
  // Covers id 1010 in the list above, which would request the end of the program if it still
  // worked.
  EXPECT_FALSE(f.desktop.quit_requested());
  EXPECT_FALSE(f.desktop.MenuItemEnabled(main, 12));
  // The open window must have kept its own buttons working after the drag and the ignored presses.
  EXPECT_TRUE(f.desktop.PressButton(patterns, 1013));
  EXPECT_EQ(f.state().WindowState, 0);
}

TEST(Lifecycle, SecondLevelWindowsOpenAndReturnToTheirSelectDateWindow) {
  struct Case {
    // first is the WindowState of the select-date window, second the one after its button 1020.
    // The pairs don't follow button order: 1007 leads to 12 and 1006 to 13.
    int button, first, second;
    const char* title;
  };
  for (const Case& c : {Case{1004, 5, 11, "Frequency Chart"}, Case{1007, 8, 12, "Trend Graph"},
                        Case{1006, 7, 13, "Enter New Data"}}) {
    SCOPED_TRACE(c.title);
    SystemFixture f;
    f.Press(c.button);
    Window* select = f.top();
    f.Press(1020);
    EXPECT_EQ(f.state().WindowState, c.second);
    EXPECT_EQ(f.top()->title(), c.title);
    EXPECT_EQ(f.top()->owner(), select);
    // The select-date window's Exit does nothing while its follower is open.
    f.desktop.PressButton(select, 1013);
    f.desktop.Update();
    EXPECT_EQ(f.state().WindowState, c.second);
    // 1017 goes back one level only, to the same select-date window object as before; the 1013
    // after it returns to state 0.
    f.Press(1017);
    EXPECT_EQ(f.state().WindowState, c.first);
    EXPECT_EQ(f.top(), select);
    f.Press(1013);
    EXPECT_EQ(f.state().WindowState, 0);
  }
}

TEST(Lifecycle, ClosingTheMainWindowEndsTheProgramFromEveryState) {
  // Each route is a blank-separated list of steps that brings the program to the state to close
  // from. The empty route closes it straight from the start.
  const std::vector<std::string> routes = {"",
                                           "button:1000",
                                           "button:1004 button:1020",
                                           "button:1007 button:1020",
                                           "button:1006 button:1020",
                                           "button:1009",
                                           "button:1008 menu:117"};
  for (const std::string& route : routes) {
    SystemFixture f;
    f.Do(route);
    f.Do("key:Alt+F4");
    // The second key is sent only when the first did not end the program, so a state that needed
    // three would fail.
    if (!f.desktop.quit_requested()) f.Do("key:Alt+F4");  // a dialog first
    EXPECT_TRUE(f.desktop.quit_requested()) << route;
    EXPECT_TRUE(f.desktop.Windows().empty()) << route;
  }
}

TEST(Lifecycle, ExitProgramEndsFromTheMainWindow) {
  SystemFixture f;
  f.Press(1010);
  EXPECT_TRUE(f.desktop.quit_requested());
}

TEST(Lifecycle, InternalCommandAfterAClickRedrawsTheAnalysisWindowNotTheMainWindow) {
  SystemFixture f;
  // A copy taken before the window opens, so that it holds the untouched pixels to compare with
  // after the click.
  Surface main_before = f.app.main_window()->client_surface();
  f.Press(1005);
  f.ClientClick(100, 200);
  // Bands are 8 pixels high from y = 24, so y = 200 gives 176 / 8 + 1 = 23.
  EXPECT_EQ(f.state().TestedNumber, (200 - 24) / 8 + 1);
  EXPECT_EQ(f.app.main_window()->client_surface().pixels(), main_before.pixels());
}

}  // namespace
}  // namespace zentavo
