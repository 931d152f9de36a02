// A render composes the screen once, after its last action. Whatever the
// steps between did (windows opened and closed over others, menus and
// dialogs shown and taken away, a window dragged, a press held off its
// button), that one composition must give the screen that composing after
// every step gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "system_fixture.h"

namespace zentavo::testing {
namespace {

const char* const kScripts[] = {
    "button:1000",
    "button:1000 button:717 button:1013 button:1001 menu:607",
    "button:1001 menu:110",
    "button:1001 menu:110 key:Escape",
    "key:F10 key:F10",
    "key:F10 key:Right key:Down",
    "button:1004 button:1023 button:1020",
    "button:1006 button:1022 button:1020 clientclick:80,236 clientclick:121,275",
    "button:1007 button:1020 menu:607",
    "drag:300,9,600,300",
    "button:1002 drag:300,10,400,300 clientclick:144,200",
    "rclick:320,240 key:Escape",
    "button:1009 button:1013 button:1003",
    "button:1005 clientclick:300,75 key:Alt+F4",
};

TEST(UnseenActionsTest, OneCompositionAtTheEndGivesTheScreenOfOneAfterEveryStep) {
  for (const char* script : kScripts) {
    std::vector<Action> actions;
    std::string error;
    ASSERT_TRUE(ParseActions(script, &actions, &error)) << error;

    SystemFixture seen;
    SystemFixture unseen;
    for (const Action& a : actions) {
      ASSERT_TRUE(ApplyAction(seen.desktop, a, &error)) << script << ": " << error;
      ASSERT_TRUE(ApplyActionUnseen(unseen.desktop, a, &error)) << script << ": " << error;
    }
    unseen.desktop.Update();
    EXPECT_TRUE(seen.desktop.screen().pixels() == unseen.desktop.screen().pixels()) << script;
  }
}

}  // namespace
}  // namespace zentavo::testing
