// The Delete key of the data entry calendar: the newest entered draw goes
// after a question, through the store first; a built-in draw, an older one
// or the next draw is refused with a message; a store that fails changes
// nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dateselect/data_entry_undo.h"
#include "shell/app.h"
#include "stored_system_fixture.h"

namespace zentavo {
namespace {


// The clicks fit a grid where 41 pixels to the right adds 7 and 39 pixels down adds 1, starting
// from 8 at 120,158. So 202,236 is two columns and two rows on: 8 + 14 + 2 = 24. Keep the clicks
// in step with kEntered.
constexpr const char* kEnterDraw =
    "button:1006 button:1022 button:1020 clientclick:120,158 clientclick:120,197 clientclick:161,158 "
    "clientclick:202,236 clientclick:243,275 clientclick:284,392 button:1000";
const DrawRecord kEntered{{8, 9, 15, 24, 32, 42}};

struct UndoFixture : testing::StoredSystemFixture {
  void Do(const std::string& script) {
    StoredSystemFixture::Do(script);
    desktop.Update();
  }
};

TEST(DataEntryUndo, DeleteAsksThenRemovesTheNewestEnteredDraw) {
  UndoFixture f;
  f.Do(kEnterDraw);
  // The built-in history holds draws 0..1379, so the entered one gets index 1380.
  ASSERT_EQ(f.history.DrawCount(), 1381);
  ASSERT_EQ(f.history.Archive(1380), kEntered);
  ASSERT_EQ(f.app.state().WindowState, 7);
  ASSERT_EQ(f.app.state().SelectedDraw, 1380);

  f.Do("key:Delete");
  EXPECT_EQ(f.Dialog(), "Remove Draw");
  // Enter presses the focused button, "Cancel": nothing goes.
  f.Do("key:Return");
  EXPECT_EQ(f.Dialog(), "");
  f.Do("key:Delete key:Escape");
  EXPECT_EQ(f.history.DrawCount(), 1381);
  // The one entry was written when the draw was entered; neither cancelled question reached the
  // store.
  ASSERT_EQ(f.store.entries.size(), 1u);

  // Button 2 confirms the removal, unlike the focused button that Return presses.
  f.Do("key:Delete button:2");
  EXPECT_EQ(f.Dialog(), "");
  EXPECT_EQ(f.history.DrawCount(), 1380);
  ASSERT_EQ(f.store.entries.size(), 2u);
  EXPECT_EQ(f.store.entries[1].kind, "remove");
  EXPECT_EQ(f.store.entries[1].index, 1380);
  EXPECT_EQ(f.store.entries[1].record, kEntered);
  // The selection falls back to the newest draw that is left, 1380 - 1.
  EXPECT_EQ(f.app.state().SelectedDraw, 1379);
  EXPECT_EQ(f.app.state().WorkingRow, 208);

  // The calendar is the one of a run that never had the draw.
  testing::SystemFixture fresh;
  fresh.Do("button:1006");
  const Surface& shown = f.desktop.TopWindow()->client_surface();
  const Surface& expected = fresh.desktop.TopWindow()->client_surface();
  // Only the top 300 pixel rows are compared, and the first differing pixel ends the test.
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < shown.width(); ++x)
      ASSERT_EQ(shown.At(x, y), expected.At(x, y)) << x << "," << y;
}

TEST(DataEntryUndo, WhatCannotBeRemovedIsRefusedWithAMessage) {
  struct Case {
    const char* name;
    const char* script;
    const char* says;
  } cases[] = {
      {"a built-in draw", "button:1006", "built-in history"},
      {"the next draw", "button:1006 button:1022", "not held yet"},
      {"an older draw", "button:1006 button:1021", "Only the newest draw"},
  };
  // With nothing entered, the older draw is built-in too, yet its message is about the newest
  // draw: that refusal takes precedence over the built-in one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UndoFixture f;
    f.Do(c.script);
    f.Do("key:Delete");
    EXPECT_EQ(f.Dialog(), "Remove Draw");
    const Window* dialog = f.desktop.ModalDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->buttons().size(), 1u);  // OK alone
    // Dialog() gives only the title, so the wording is taken from RemovalRefusal, asked about the
    // same history and state.
    EXPECT_NE(RemovalRefusal(f.history, f.app.state()).find(c.says), std::string::npos);
    f.Do("key:Return");
    EXPECT_EQ(f.history.DrawCount(), 1380);
    EXPECT_TRUE(f.store.entries.empty());
  }
}

TEST(DataEntryUndo, AFailingStoreChangesNothingAndSaysWhy) {
  UndoFixture f;
  f.Do(kEnterDraw);
  // Set only after the draw is entered, because entering it needs a working store.
  f.store.fail_with = "No space left on device";
  f.Do("key:Delete button:2");
  // The question has this title as well; the unchanged count below and the direct call show that
  // the removal failed.
  EXPECT_EQ(f.Dialog(), "Remove Draw");
  EXPECT_EQ(f.history.DrawCount(), 1381);
  EXPECT_EQ(f.history.Archive(1380), kEntered);
  EXPECT_EQ(f.app.state().SelectedDraw, 1380);
  // Repeats the removal without the window to read its message; the store is still set to fail.
  const EntryRemovalOutcome out = RemoveNewestEntry(f.history, f.app.state(), &f.store);
  EXPECT_FALSE(out.removed);
  EXPECT_NE(out.message.find("No space left on device"), std::string::npos) << out.message;
  EXPECT_NE(out.message.find(f.store.Name()), std::string::npos) << out.message;
}

TEST(DataEntryUndo, DeleteDoesNothingElsewhere) {
  // Over the data entry window itself, and in the other calendars.
  for (const char* script : {kEnterDraw, "button:1004", "button:1007"}) {
    UndoFixture f;
    f.Do(script);
    // kEnterDraw ends in the entry calendar, state 7, where Delete does act, so one more button
    // opens the data entry window over it.
    if (f.app.state().WindowState == 7) f.Do("button:1020");
    // Read after the script, since kEnterDraw itself adds a draw.
    const int count = f.history.DrawCount();
    f.Do("key:Delete");
    EXPECT_EQ(f.Dialog(), "") << script;
    EXPECT_EQ(f.history.DrawCount(), count) << script;
  }
}

}  // namespace
}  // namespace zentavo
