// A close request from the host desktop (its window's close box, a window
// manager's Alt+F4), and Alt+F4 and the system menu's Close inside: with
// numbers chosen in the data entry window and not saved, a question comes
// first, its focus on "Cancel"; Cancel keeps the numbers, Save stores them
// and ends, Discard ends without them. With nothing unsaved the program
// ends as Exit Program ends it; an open dialog closes instead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/app.h"
#include "stored_system_fixture.h"
#include "system/clipboard_text.h"

namespace zentavo {
namespace {

// The data entry window of the next draw, and of a correction of the newest.
constexpr const char* kNewEntry = "button:1006 button:1022 button:1020";
constexpr const char* kCorrection = "button:1006 button:1020";
// 7 and 42 typed, as a user would type them.
constexpr const char* kTwoNumbers = " key:7 key:Return key:4 key:2 key:Return";
constexpr const char* kSixNumbers =
    " key:5 key:Return key:1 key:2 key:Return key:1 key:9 key:Return key:2 key:6 key:Return"
    " key:3 key:3 key:Return key:4 key:0 key:Return";
const DrawRecord kSix{{5, 12, 19, 26, 33, 40}};

struct CloseFixture : testing::StoredSystemFixture {
  std::vector<std::string> DialogButtons() const {
    std::vector<std::string> labels;
    if (const Window* d = desktop.ModalDialog())
      for (const Button& b : d->buttons()) labels.push_back(b.layout.label);
    return labels;
  }
  std::string Text() const { return ClipboardText(app); }
};

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(CloseRequest, WithNothingUnsavedTheProgramEndsAsExitProgramDoes) {
  const char* const scripts[] = {
      "",
      "button:1001",
      "button:1004 button:1020",
      kCorrection,                                 // the held numbers, unchanged
      "button:1006 button:1022 button:1020",       // nothing chosen for the next draw
      "button:1006 button:1020 clientclick:120,158 clientclick:120,158",  // chosen and taken back
  };
  for (const char* close : {" host:close", " key:Alt+F4"}) {
    for (const char* script : scripts) {
      SCOPED_TRACE(std::string(script) + close);
      CloseFixture f;
      f.Do(std::string(script) + close);
      EXPECT_TRUE(f.desktop.quit_requested());
      EXPECT_TRUE(f.desktop.Windows().empty());
      EXPECT_TRUE(f.store.entries.empty());
    }
  }
}

TEST(CloseRequest, UnsavedNumbersAskFirstWithTheFocusOnCancel) {
  struct Case {
    std::string script;
    std::vector<std::string> buttons;
    std::string numbers;
  } cases[] = {
      {std::string(kNewEntry) + kTwoNumbers, {"Cancel", "Discard"}, "7 42 (2 of 6)"},
      {std::string(kNewEntry) + kSixNumbers, {"Cancel", "Save", "Discard"},
       "5 12 19 26 33 40 (6 of 6)"},
      // The newest draw's 19 taken away.
      {std::string(kCorrection) + " key:1 key:9 key:Return", {"Cancel", "Discard"},
       "20 28 29 30 36 (5 of 6)"},
  };
  for (const char* close : {" host:close", " key:Alt+F4"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.script + close);
      CloseFixture f;
      f.Do(c.script + close);
      EXPECT_FALSE(f.desktop.quit_requested());
      EXPECT_EQ(f.Dialog(), "Enter New Data");
      EXPECT_EQ(f.DialogButtons(), c.buttons);
      EXPECT_EQ(f.desktop.FocusWindow(), f.desktop.ModalDialog());
      EXPECT_EQ(f.desktop.FocusButton(), 1);  // Cancel
      EXPECT_TRUE(Has(f.Text(), c.numbers)) << f.Text();
    }
  }
}

TEST(CloseRequest, CancelKeepsTheNumbers) {
  // Enter on the focused Cancel, Esc, a click on it, and a second close
  // request while the question is open.
  for (const char* answer : {" key:Return", " key:Escape", " button:1", " host:close"}) {
    SCOPED_TRACE(answer);
    CloseFixture f;
    f.Do(std::string(kNewEntry) + kTwoNumbers + " host:close" + answer);
    EXPECT_FALSE(f.desktop.quit_requested());
    EXPECT_EQ(f.Dialog(), "");
    EXPECT_EQ(f.app.state().WindowState, 13);
    EXPECT_TRUE(Has(f.Text(), "Numbers: 7 42 (2 of 6)")) << f.Text();
    EXPECT_TRUE(f.store.entries.empty());
    // And the next request asks again.
    f.Do("host:close");
    EXPECT_EQ(f.Dialog(), "Enter New Data");
  }
}

TEST(CloseRequest, SaveStoresTheDrawAndEnds) {
  CloseFixture f;
  f.Do(std::string(kNewEntry) + kSixNumbers + " host:close button:2");
  ASSERT_EQ(f.store.entries.size(), 1u);
  EXPECT_EQ(f.store.entries[0].kind, "append");
  EXPECT_EQ(f.store.entries[0].index, 1380);
  EXPECT_EQ(f.store.entries[0].record, kSix);
  EXPECT_EQ(f.history.DrawCount(), 1381);
  EXPECT_TRUE(f.desktop.quit_requested());
}

TEST(CloseRequest, ASaveThatFailsSaysWhyAndKeepsTheProgram) {
  CloseFixture f;
  f.store.fail_with = "No space left on device";
  f.Do(std::string(kNewEntry) + kSixNumbers + " host:close button:2");
  EXPECT_FALSE(f.desktop.quit_requested());
  EXPECT_EQ(f.history.DrawCount(), 1380);
  EXPECT_EQ(f.Dialog(), "Enter New Data");
  EXPECT_TRUE(Has(f.Text(), "No space left on device")) << f.Text();
  f.Do("key:Return");
  EXPECT_EQ(f.app.state().WindowState, 13);
  EXPECT_TRUE(Has(f.Text(), "Numbers: 5 12 19 26 33 40 (6 of 6)")) << f.Text();
}

TEST(CloseRequest, DiscardEndsWithoutSaving) {
  for (const char* numbers : {kTwoNumbers, kSixNumbers}) {
    CloseFixture f;
    f.Do(std::string(kNewEntry) + numbers + " host:close button:3");
    EXPECT_TRUE(f.desktop.quit_requested());
    EXPECT_TRUE(f.store.entries.empty());
    EXPECT_EQ(f.history.DrawCount(), 1380);
  }
}

TEST(CloseRequest, WithADialogOpenTheDialogCloses) {
  const char* const scripts[] = {"menu:109", "button:1001 menu:110",
                                 "button:1006 button:1022 button:1020 key:7 key:Return menu:1152"};
  for (const char* close : {" host:close", " key:Alt+F4"}) {
    for (const char* script : scripts) {
      SCOPED_TRACE(std::string(script) + close);
      CloseFixture f;
      f.Do(script);
      ASSERT_NE(f.Dialog(), "");
      const size_t windows = f.desktop.Windows().size();
      f.Do(close);
      EXPECT_FALSE(f.desktop.quit_requested());
      EXPECT_EQ(f.Dialog(), "");
      EXPECT_EQ(f.desktop.Windows().size(), windows - 1);
    }
  }
}

}  // namespace
}  // namespace zentavo
