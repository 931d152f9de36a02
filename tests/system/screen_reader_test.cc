// What a screen reader is told, through the headless desktop: after each
// user action one look, and the sentence it says.
#include "system/screen_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "history/draw_store.h"
#include "system/clipboard_text.h"
#include "system/start_system.h"
#include "system/system_fixture.h"

namespace zentavo {
namespace {

using testing::SystemFixture;

// Refuses every record with the same reason.
class FullDisk : public DrawStore {
 public:
  // Fills in the reason and then reports failure, the pair a caller needs to put the cause into
  // its message. The pointer is written without a null check, so a caller has to pass a real
  // string.
  bool RecordAppend(int, const DrawRecord&, std::string* error) override {
    *error = "No space left on device";
    return false;
  }
  // Goes through RecordAppend so that the refusal and its reason have one source; index and record
  // play no part in the result.
  bool RecordCorrection(int index, const DrawRecord& r, std::string* error) override {
    return RecordAppend(index, r, error);
  }
  bool RecordRemoval(int index, const DrawRecord& r, std::string* error) override {
    return RecordAppend(index, r, error);
  }
  std::string Name() const override { return "/data/draws.journal"; }
};

// One row of a walk. The actions may be several, parted by spaces, and still get a single look:
// "button:1013 button:1004" closes one window, opens another and is told in one sentence.
struct Step {
  const char* actions;
  bool changed;
  const char* said;
};

// The reader keeps its last look from row to row, so a row's sentence depends on the rows before
// it and their order matters.
void Walk(SystemFixture& f, ScreenReader& reader, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    f.Do(step.actions);
    EXPECT_EQ(reader.Look(), step.changed) << step.actions;
    EXPECT_EQ(reader.announcement(), step.said) << step.actions;
  }
}

TEST(ScreenReader, SaysWhatEachActionChangedInOneSentence) {
  SystemFixture f;
  ScreenReader reader(f.app);
  // The first look counts as a change but says nothing; it sets the baseline against which the
  // steps below are told.
  ASSERT_TRUE(reader.Look());
  EXPECT_EQ(reader.announcement(), "");
  EXPECT_EQ(reader.screen().title, "Calvoria 'Zentavo' Lottery Analyzer");
  EXPECT_EQ(reader.screen().buttons.size(), 11u);
  EXPECT_EQ(reader.figures(), ClipboardText(f.app));
  Walk(f, reader,
       {
           {"button:1000", true, "Frequency Analyzer opened."},
           {"button:718", true, "Period: the past year, 104 draws."},
           {"button:718", false, ""},  // the same period again: nothing to say
           {"key:Tab", true, ""},      // the focus moves; the page follows it, unsaid
           {"button:1013", true,
            "Frequency Analyzer closed, back to Calvoria 'Zentavo' Lottery Analyzer."},
           {"button:1001", true, "Regression Analyzer opened."},
           {"button:1016", true, "Tested number 2."},
           {"menu:642", true, "Tested number 42."},
           {"button:1013 button:1004", true, "Frequency Chart - Select Date opened."},
           {"button:1021", true, "Selected draw: Saturday February 22, 1997."},
           {"key:PageUp", true, "Selected draw: Saturday January 25, 1997."},
       });
}

TEST(ScreenReader, AMessageIsSaidInFull) {
  DrawHistory history = DrawHistory::BuiltIn();
  testing::StepClock clock;
  Desktop desktop;
  FullDisk store;
  App app(desktop, history, clock, &store);
  StartSystem(app);
  desktop.Update();
  ScreenReader reader(app);
  reader.Look();
  std::string error;
  // Each word holds one action, so actions[0] is the whole of it. The reader looks after every
  // word, and the look after the last one decides the announcement checked below.
  for (const char* word : {"button:1006", "button:1022", "button:1020", "key:1", "key:Return",
                           "key:2", "key:Return", "key:3", "key:Return", "key:4", "key:Return",
                           "key:5", "key:Return", "key:6", "key:Return", "button:1000"}) {
    std::vector<Action> actions;
    ASSERT_TRUE(ParseActions(word, &actions, &error)) << error;
    ASSERT_TRUE(ApplyAction(desktop, actions[0], &error)) << error;
    reader.Look();
  }
  ASSERT_NE(desktop.ModalDialog(), nullptr);
  const std::string& said = reader.announcement();
  // rfind with position 0 can match only at the very start, so this is a prefix test; a title
  // further into the sentence gives npos and fails.
  EXPECT_EQ(said.rfind("Enter New Data: ", 0), 0u) << said;
  EXPECT_NE(said.find("/data/draws.journal"), std::string::npos) << said;
  EXPECT_NE(said.find("No space left on device"), std::string::npos) << said;
  EXPECT_EQ(reader.screen().buttons.at(0).label, "OK");
}

}  // namespace
}  // namespace zentavo
