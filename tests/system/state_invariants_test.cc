// The invariant check must pass on every sound state and name each kind of
// broken one; the random-use and every-command tests rely on both.
#include "system/state_invariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "history/draw_record.h"
#include "system/system_fixture.h"

namespace zentavo {
namespace {

using testing::SystemFixture;

// An empty message means that every invariant holds. The empty script checks the state right after
// start, before any command.
TEST(StateInvariants, HoldInEveryStateTheUserCanReach) {
  const char* scripts[] = {
      "",
      "button:1000 button:719",
      "button:1001 menu:642 button:1016",
      "button:1002 button:721",
      "button:1003",
      "button:1004 button:1021 menu:304",
      "button:1005",
      "button:1006 button:1022",
      "button:1007 menu:401",
      "button:1008 menu:106",
      "button:1009 button:1019",
      "button:1004 button:1020",
      "button:1007 button:1020 button:1015",
      "button:1006 button:1022 button:1020",
      "button:1006 button:1020 menu:1152",
      "menu:12",
      "drag:300,10,400,300",
      "click:626,9",  // the minimize box
  };
  for (const char* script : scripts) {
    // A new fixture for each script, so that no window or selection carries over from the one
    // before.
    SystemFixture f;
    f.Do(script);
    // EXPECT rather than ASSERT lets the remaining scripts run after a failure, and the script
    // text tells which one failed.
    EXPECT_EQ(CheckStateInvariants(f.app), "") << script;
  }
}

TEST(StateInvariants, HoldAfterAnAppendedDrawAndAfterTheProgramEnded) {
  SystemFixture f;
  // Row 209, the numbers 1..6 on the grid's first column, saved.
  f.Do("button:1006 button:1022 button:1020");
  // The clicks land at y 160, 199, 238, 277, 316 and 355, one on each of six grid rows 39 pixels
  // apart.
  for (int r = 0; r < 6; ++r) f.ClientClick(70, 39 * r + 160);
  f.Press(1000);
  // The draw count goes from 1380 to 1381, which shows that the row was really saved before the
  // invariants are checked on the longer history.
  EXPECT_EQ(f.history.DrawCount(), 1381);
  EXPECT_EQ(f.state().WindowState, 7);
  EXPECT_EQ(CheckStateInvariants(f.app), "");
  f.Do("button:1013 button:1010");
  // Without this stop the last check could pass on a program that is still running and say nothing
  // about an ended one.
  ASSERT_TRUE(f.desktop.quit_requested());
  EXPECT_EQ(CheckStateInvariants(f.app), "");
}

// One way to spoil a sound state: the script leads to the state, then the function changes it
// behind the program's back.
struct Breakage {
  const char* script;
  // Takes the fixture by reference, so the change reaches the very app that is checked afterwards.
  std::function<void(SystemFixture&)> breaks;
  const char* named;  // a word the message must contain
};

TEST(StateInvariants, NameEachKindOfBrokenState) {
  // Many values sit one step past a limit: numbers run 1 to 42, so 0 and 43 are tried, and 1380
  // draws have indexes 0 to 1379, so 1380 is tried. Others are wrong just for the window that is
  // open: period 6 is sound in the window of button 1008 but not in that of button 1000. A wrong
  // WindowState is reported in two ways, by the number of system windows or by the kind of window
  // it calls for.
  const Breakage cases[] = {
      {"", [](SystemFixture& f) { f.state().TestedNumber = 43; }, "TestedNumber"},
      {"", [](SystemFixture& f) { f.state().TestedNumber = 0; }, "TestedNumber"},
      {"", [](SystemFixture& f) { f.state().WindowState = 14; }, "WindowState"},
      {"", [](SystemFixture& f) { f.state().WindowState = 10; }, "system windows"},
      {"button:1000", [](SystemFixture& f) { f.state().WindowState = 0; }, "system windows"},
      {"button:1000", [](SystemFixture& f) { f.state().WindowState = 2; }, "calls for"},
      {"button:1004 button:1020", [](SystemFixture& f) { f.state().WindowState = 12; },
       "calls for"},
      {"button:1000", [](SystemFixture& f) { f.state().TimePeriod = 6; }, "TimePeriod"},
      {"button:1003", [](SystemFixture& f) { f.state().TimePeriod = 2; }, "TimePeriod"},
      {"button:1008", [](SystemFixture& f) { f.state().TimePeriod = 0; }, "TimePeriod"},
      {"", [](SystemFixture& f) { f.state().RandomPick = {1, 2, 3, 4, 5, 5}; }, "RandomPick"},
      {"", [](SystemFixture& f) { f.state().RandomPick = {0, 2, 3, 4, 5, 6}; }, "RandomPick"},
      {"", [](SystemFixture& f) { f.state().RandomPick = {1, 2, 3, 4, 5, 43}; }, "RandomPick"},
      {"button:1004", [](SystemFixture& f) { f.state().SelectedDraw = 1380; }, "SelectedDraw"},
      {"button:1007", [](SystemFixture& f) { f.state().SelectedDraw = -1; }, "SelectedDraw"},
      {"button:1007", [](SystemFixture& f) { f.state().SelectableDrawCount = 1381; },
       "SelectableDrawCount"},
      {"button:1006", [](SystemFixture& f) { f.state().WorkingRow = 210; }, "WorkingRow"},
      {"button:1006", [](SystemFixture& f) { f.state().SelectedDraw -= 1; }, "SelectedDraw"},
      {"button:1006 button:1020", [](SystemFixture& f) { f.state().WorkingRow -= 1; },
       "SelectedDraw"},
      {"button:1004", [](SystemFixture& f) { f.state().SelectedDraw -= 1; }, "date texts"},
      {"", [](SystemFixture& f) { f.desktop.SetMenuItemEnabled(f.app.main_window(), 114, false); },
       "item 114"},
      {"button:1005",
       [](SystemFixture& f) { f.desktop.SetMenuItemEnabled(f.app.main_window(), 12, true); },
       "item 12"},
      {"button:1005", [](SystemFixture& f) { f.desktop.SetMenuItemEnabled(f.top(), 114, false); },
       "item 114"},
      {"button:1004 button:1020",
       [](SystemFixture& f) { f.desktop.SetMenuItemEnabled(f.top()->owner(), 303, true); },
       "item 303"},
      {"button:1007", [](SystemFixture& f) { f.desktop.SetMenuItemEnabled(f.top(), 1161, false); },
       "item 1161"},
      {"button:1009", [](SystemFixture& f) { f.desktop.CloseWindow(f.top()); }, "system windows"},
  };
  for (const Breakage& c : cases) {
    SystemFixture f;
    f.Do(c.script);
    // The state must be sound before it is broken; otherwise the message below could come from the
    // script and not from the change.
    ASSERT_EQ(CheckStateInvariants(f.app), "") << c.script;
    c.breaks(f);
    // Any paint still pending runs on the broken state first, so the check sees what remains after
    // the desktop has caught up.
    f.desktop.Update();
    const std::string message = CheckStateInvariants(f.app);
    EXPECT_NE(message, "") << c.script << " / " << c.named;
    // The message must name the right fault, since a complaint about some other field would also
    // be non-empty.
    EXPECT_NE(message.find(c.named), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace zentavo
