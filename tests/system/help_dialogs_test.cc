// Every help item and About open their dialog, modal, and leave the
// selection as it was; every text of every dialog fits its box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dialog_client.h"
#include "platform/font.h"
#include "platform/text_wrap.h"
#include "resources/dialogs.h"
#include "system_fixture.h"

namespace zentavo {
namespace {

using testing::SystemFixture;

// One way to reach a help item. The route is handed to Do as space-separated action words, and an
// empty one stays in the main window; the command goes to Choose, and the caption must equal both
// the window title and the template's caption.
struct HelpCase {
  const char* route;  // actions that lead to the window holding the item
  int command;
  const char* caption;
};

// Some commands appear twice, because the main menu and the opened window's menu both offer them:
// 109 is chosen once with no route and once after button:1000.
const std::vector<HelpCase>& HelpCases() {
  static const std::vector<HelpCase> kCases = {
      {"", 109, "Frequency Analyses Help"},
      {"button:1000", 109, "Frequency Analyses Help"},
      {"", 110, "Regression Analyses Help"},
      {"button:1001", 110, "Regression Analyses Help"},
      {"button:1002", 111, "Conjunction Analyses Help"},
      {"button:1003", 112, "'OVERDUE' Chart Analyses Help"},
      {"", 113, "Frequency Chart Help"},
      {"button:1004", 1131, "Frequency Chart - Select Date Help"},
      {"button:1004 button:1020", 1132, "Frequency Chart Help"},
      {"button:1005", 114, "'PATTERNS' Analyses Help"},
      {"", 115, "Enter New or Change Old Data Help"},
      {"button:1006", 1151, "Enter New or Change Old Data - Select Date Help"},
      {"button:1006 button:1020", 1152, "Enter New or Change Old Data Help"},
      {"", 116, "Archives and Trend Graph Help"},
      {"button:1007", 1161, "Archives and Trend Graph - Select Date Help"},
      {"button:1007 button:1020", 1162, "Trend Graph Help"},
      {"button:1008", 117, "Skipping Habit Table Help"},
      {"button:1009", 118, "Random Number Generator Help"},
      {"", 12, "About "},
  };
  return kCases;
}

TEST(HelpDialogs, EveryItemOpensItsModalDialogAndClosesWithOkAndEsc) {
  for (const HelpCase& c : HelpCases()) {
    for (const char* close : {"ok", "escape", "return"}) {
      SCOPED_TRACE(std::string(c.route) + " menu:" + std::to_string(c.command) + " " + close);
      // A new fixture for each way of closing, so no run inherits focus or state from the one
      // before.
      SystemFixture f;
      f.Do(c.route);
      // Values set by hand, so that a dialog that resets the selection shows up in the comparisons
      // at the end.
      f.state().TestedNumber = 23;
      f.state().TimePeriod = 1;
      AppState before = f.state();
      Window* under = f.top();
      // The state was written behind the window's back, so its pixels may still show the old
      // values. Repainting all of it first makes the snapshot comparable with what is drawn after
      // the dialog.
      f.desktop.InvalidateRect(under, {0, 0, 640, 480}, Erase::kYes);
      f.desktop.Update();
      Surface under_pixels = under->client_surface();
      f.Choose(c.command);

      Window* dialog = f.desktop.ModalDialog();
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->title(), c.caption);
      EXPECT_EQ(dialog->owner(), under);
      // The cast gives null for any other kind of client, so this also checks what sort of window
      // was opened.
      auto* client = dynamic_cast<DialogClient*>(dialog->client());
      ASSERT_NE(client, nullptr);
      EXPECT_EQ(client->dialog().caption, c.caption);

      // Modal: a click on the window under it changes nothing.
      f.desktop.MouseDown({320, 460}, MouseButton::kLeft);
      f.desktop.MouseUp({320, 460}, MouseButton::kLeft);
      f.desktop.Update();
      // The same pointer means the click neither closed the dialog nor put another in its place.
      // The state comparisons after closing cover the click as well.
      EXPECT_EQ(f.desktop.ModalDialog(), dialog);

      if (std::string(close) == "ok") {
        f.Press(1);
      } else if (std::string(close) == "escape") {
        f.Do("key:Escape");
      } else {
        f.Do("key:Return");
      }
      EXPECT_EQ(f.desktop.ModalDialog(), nullptr);
      EXPECT_EQ(f.top(), under);
      EXPECT_EQ(f.state().WindowState, before.WindowState);
      EXPECT_EQ(f.state().TestedNumber, before.TestedNumber);
      EXPECT_EQ(f.state().TimePeriod, before.TimePeriod);
      // The window under it is drawn as before once the dialog has gone.
      EXPECT_TRUE(under->client_surface().pixels() == under_pixels.pixels());
    }
  }
}

// A Space after the dialog presses the button that had the focus before it,
// as the same Space does with no dialog in between.
TEST(HelpDialogs, TheFocusGoesBackToTheButtonThatHadIt) {
  const struct {
    const char* route;
    const char* focus;
    int help;
  } kCases[] = {
      {"", "key:Tab", 109},
      {"", "key:Tab key:Tab key:Tab", 12},
      {"button:1000", "key:Tab key:Tab", 109},
      {"button:1001", "key:Tab", 110},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.route) + " " + c.focus + " menu:" + std::to_string(c.help));
    SystemFixture with_dialog;
    with_dialog.Do(std::string(c.route) + " " + c.focus);
    Window* window = with_dialog.desktop.FocusWindow();
    const int button = with_dialog.desktop.FocusButton();
    // 0 means that no button has the focus; without this check the later comparison could pass as
    // 0 against 0.
    ASSERT_NE(button, 0);
    with_dialog.Choose(c.help);
    ASSERT_NE(with_dialog.desktop.ModalDialog(), nullptr);
    with_dialog.Do("key:Return");
    EXPECT_EQ(with_dialog.desktop.FocusWindow(), window);
    EXPECT_EQ(with_dialog.desktop.FocusButton(), button);
    with_dialog.Do("key:Space");

    // The reference session gets the same keys but no dialog. Window pointers differ between two
    // fixtures, so the windows on top are compared by title.
    SystemFixture without;
    without.Do(std::string(c.route) + " " + c.focus + " key:Space");
    EXPECT_EQ(with_dialog.top()->title(), without.top()->title());
    EXPECT_EQ(with_dialog.state().WindowState, without.state().WindowState);
    EXPECT_EQ(with_dialog.state().TimePeriod, without.state().TimePeriod);
    EXPECT_EQ(with_dialog.state().TestedNumber, without.state().TestedNumber);
  }
}

TEST(HelpDialogs, DialogsAreCentredAndFitTheScreen) {
  for (const DialogTemplate& d : AllDialogTemplates()) {
    SCOPED_TRACE(d.name);
    SystemFixture f;
    // Opened straight from the template rather than through a menu, so the loop also reaches
    // templates that no help case names.
    Window* w = f.desktop.RunModalDialog(f.app.main_window(), d);
    ASSERT_NE(w, nullptr);
    Rect frame = w->frame();
    EXPECT_GE(frame.left, 0);
    EXPECT_GE(frame.top, 0);
    EXPECT_LE(frame.right, 640);
    EXPECT_LE(frame.bottom, 480);
    // Equal margins make left + right come to 640. An odd width cannot be centred exactly: a frame
    // 301 wide from 169 to 470 adds up to 639, hence the tolerance of 1.
    EXPECT_LE(std::abs((frame.left + frame.right) - 640), 1);
    EXPECT_LE(std::abs((frame.top + frame.bottom) - 480), 1);
    EXPECT_EQ(w->client_width(), d.width * 2);
    EXPECT_EQ(w->client_height(), d.height * 2);
  }
}

// Every line that the wrapping makes stays inside its text's box, and no
// word is broken: the lines put back together give the text.
TEST(HelpDialogs, EveryTextFitsItsBoxWithOurFont) {
  int texts = 0;
  for (const DialogTemplate& d : AllDialogTemplates()) {
    for (const DialogControl& control : d.controls) {
      if (control.kind != DialogControl::Kind::kText) continue;
      ++texts;
      SCOPED_TRACE(d.name + ": " + control.text);
      Rect box = DialogPixels(control.box);
      // Whole columns only: the division drops a partial cell, so a box of 100 pixels with cells 8
      // wide would take 12 characters.
      std::vector<std::string> lines = WrapText(control.text, box.Width() / font::kCellWidth);
      EXPECT_LE(static_cast<int>(lines.size()) * font::kCellHeight, box.Height());
      std::string joined;
      for (const std::string& line : lines) {
        EXPECT_LE(static_cast<int>(line.size()) * font::kCellWidth, box.Width());
        // Lines are joined with one space, so a word split across two lines would come back with a
        // space inside it and fail the comparison below.
        joined += (joined.empty() ? "" : " ") + line;
      }
      // The wrapping drops extra spaces, so the expected text must too: leading and repeated ones
      // are skipped here and trailing ones removed after the loop, turning "  a  b " into "a b".
      std::string collapsed;
      for (char ch : control.text) {
        if (ch == ' ' && (collapsed.empty() || collapsed.back() == ' ')) continue;
        collapsed += ch;
      }
      while (!collapsed.empty() && collapsed.back() == ' ') collapsed.pop_back();
      EXPECT_EQ(joined, collapsed);
    }
  }
  // An exact count also keeps the test from passing when the loops find no texts; it has to change
  // whenever a template gains or loses one.
  EXPECT_EQ(texts, 60);  // 58 help texts and the About box's two
}

TEST(HelpDialogs, HelpItemsGrayOnlyInTheMainMenuWhileAWindowIsOpen) {
  SystemFixture f;
  f.Press(1005);
  // With the patterns window open the main menu refuses 114, yet the same command succeeds next
  // through Choose, which acts on the window on top.
  EXPECT_FALSE(f.desktop.ChooseMenuCommand(f.app.main_window(), 114));
  f.Choose(114);
  ASSERT_NE(f.desktop.ModalDialog(), nullptr);
  EXPECT_EQ(f.desktop.ModalDialog()->title(), "'PATTERNS' Analyses Help");
}

TEST(HelpDialogs, WrappingBreaksAtSpacesAndOnlySplitsWordsLongerThanALine) {
  // "one two" is exactly 7 characters, so a line may fill the width completely.
  EXPECT_EQ(WrapText("one two three", 7), (std::vector<std::string>{"one two", "three"}));
  EXPECT_EQ(WrapText("  spaced   out  ", 20), (std::vector<std::string>{"spaced out"}));
  // Ten letters at width 4 have no space to break at and are cut into 4, 4 and 2.
  EXPECT_EQ(WrapText("abcdefghij", 4), (std::vector<std::string>{"abcd", "efgh", "ij"}));
  // Empty text gives no lines at all, not one empty line.
  EXPECT_EQ(WrapText("", 5), (std::vector<std::string>{}));
}

}  // namespace
}  // namespace zentavo
