// The desktop in words: what Describe says of the window in front, the
// focus that a reader of the screen moves, and the sentence on a change.
#include "platform/screen_description.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop.h"

namespace zentavo {
namespace {

// A window needs a client; this one draws nothing and ignores commands, so what the tests see
// comes from the desktop itself.
class SilentClient : public WindowClient {
 public:
  void Paint(Canvas&) override {}
  void Command(int) override {}
};

// The tests gray items by these ids: 101 is the first item of the first popup and 102 the second,
// found in a description as menu[0].items[0] and items[1].
Menu TwoPopups() {
  Menu m;
  m.popups = {{"File", 0, {{"Open", 101, {}, false}, {"Close", 102, {}, false}}, false},
              {"Help", 0, {{"  About   it ", 12, {}, false}}, false}};
  m.right_aligned_from = 1;
  return m;
}

// A null owner makes a main window, any other a popup over that owner. Each window gets the same
// menu and the same button ids, 1000 to 1002 in tab order, so a test can write the k-th button as
// 1000 + k. The desktop is updated before the return, and the returned pointer must not be used
// after CloseWindow.
Window* Open(Desktop& desktop, const std::string& title, Window* owner) {
  WindowLayout layout;
  layout.owner = owner;
  layout.title = title;
  layout.style = owner ? FrameStyle::kPopup : FrameStyle::kMain;
  layout.frame = {0, 0, 640, 480};
  layout.menu = TwoPopups();
  layout.buttons = {ButtonLayout::At(1000, "Press", 10, 260, 200, 35),
                    ButtonLayout::At(1001, "Other", 300, 260, 200, 35),
                    ButtonLayout::At(1002, "Third", 10, 300, 200, 35)};
  Window* w = desktop.CreateWindow(std::move(layout), std::make_unique<SilentClient>());
  desktop.Update();
  return w;
}

// The line break inside the first text is there on purpose: a description keeps it, while the
// sentence on a change turns it into a space.
DialogTemplate Notice() {
  DialogTemplate dialog;
  dialog.caption = "Notice";
  dialog.width = 100;
  dialog.height = 60;
  dialog.controls = {{DialogControl::Kind::kText, {6, 3, 96, 21}, "The draw is\nnot saved."},
                     {DialogControl::Kind::kText, {6, 22, 96, 30}, "Try again."},
                     {DialogControl::Kind::kButton, {30, 40, 70, 58}, "OK", TextAlign::kLeft, 1}};
  return dialog;
}

// Returns a list and not a single id, so that no focus at all and focus on two buttons at once
// both show up in a comparison.
std::vector<int> Focused(const ScreenDescription& d) {
  std::vector<int> ids;
  for (const DescribedButton& b : d.buttons)
    if (b.focused) ids.push_back(b.id);
  return ids;
}

TEST(ScreenDescription, NamesTheWindowInFrontItsButtonsInTabOrderAndItsMenu) {
  Desktop desktop;
  Window* main = Open(desktop, "Main", nullptr);
  // Grayed before the second window opens, so the same item can be looked up in both menus: still
  // enabled in the popup, grayed once the main window is in front again.
  desktop.SetMenuItemEnabled(main, 102, false);
  Open(desktop, "Analysis", main);
  ScreenDescription d = desktop.Describe();
  EXPECT_EQ(d.windows, (std::vector<std::string>{"Main", "Analysis"}));
  EXPECT_EQ(d.title, "Analysis");
  ASSERT_EQ(d.buttons.size(), 3u);
  EXPECT_EQ(d.buttons[0].label, "Press");
  EXPECT_EQ(d.buttons[1].id, 1001);
  EXPECT_EQ(d.buttons[2].label, "Third");
  EXPECT_TRUE(d.buttons[0].enabled);
  EXPECT_TRUE(Focused(d).empty());
  ASSERT_EQ(d.menu.size(), 2u);
  EXPECT_EQ(d.menu[0].items[1].text, "Close");
  // Graying belongs to the main window's menu, not to this one.
  EXPECT_FALSE(d.menu[0].items[1].grayed);
  EXPECT_TRUE(d.texts.empty());

  // No Update follows the close: Describe has to name the new front window without one.
  desktop.CloseWindow(desktop.FocusWindow());
  d = desktop.Describe();
  EXPECT_EQ(d.title, "Main");
  EXPECT_TRUE(d.menu[0].items[1].grayed);
}

TEST(ScreenDescription, FocusMovedToAButtonIsTheFocusThatTabGivesPixelsIncluded) {
  // Focus moved to the k-th button equals k+1 presses of Tab.
  for (int k = 0; k < 3; ++k) {
    Desktop by_tab;
    Desktop by_focus;
    Open(by_tab, "Main", nullptr);
    Window* w = Open(by_focus, "Main", nullptr);
    // A fresh window has no focused button, so the first Tab lands on button 0; k = 2 takes three
    // presses to reach 1002.
    for (int i = 0; i <= k; ++i) by_tab.KeyDown(Key::kTab);
    EXPECT_TRUE(by_focus.MoveFocusToButton(w, 1000 + k));
    // Both desktops are brought up to date before their screens are compared, as the focus has to
    // look the same as well as be described the same.
    by_tab.Update();
    by_focus.Update();
    EXPECT_EQ(Focused(by_focus.Describe()), std::vector<int>{1000 + k}) << k;
    EXPECT_EQ(by_tab.Describe(), by_focus.Describe()) << k;
    EXPECT_TRUE(by_tab.screen().pixels() == by_focus.screen().pixels()) << k;
  }
}

TEST(ScreenDescription, ADialogIsDescribedWithItsTextsAndHoldsTheFocus) {
  Desktop desktop;
  Window* main = Open(desktop, "Main", nullptr);
  // DescribeChange compares two descriptions, so this one has to be taken before the dialog opens.
  ScreenDescription before = desktop.Describe();
  // The call comes back with the dialog still open; the test itself then sends the key that ends
  // it.
  ASSERT_NE(desktop.RunModalDialog(main, Notice()), nullptr);
  desktop.Update();
  ScreenDescription d = desktop.Describe();
  EXPECT_EQ(d.title, "Notice");
  EXPECT_EQ(d.texts, (std::vector<std::string>{"The draw is\nnot saved.", "Try again."}));
  ASSERT_EQ(d.buttons.size(), 1u);
  EXPECT_EQ(d.buttons[0].label, "OK");
  EXPECT_TRUE(d.buttons[0].focused);
  EXPECT_TRUE(d.menu.empty());
  EXPECT_EQ(DescribeChange(before, d), "Notice: The draw is not saved. Try again.");
  // Under the dialog the main window's buttons take no focus.
  EXPECT_FALSE(desktop.MoveFocusToButton(main, 1000));
  // The dialog does have the focus here, but none of its buttons has the id 4711.
  EXPECT_FALSE(desktop.MoveFocusToButton(desktop.FocusWindow(), 4711));
  // Return presses the focused OK button, which closes the dialog.
  desktop.KeyDown(Key::kReturn);
  desktop.Update();
  EXPECT_EQ(DescribeChange(d, desktop.Describe()), "Notice closed, back to Main.");
}

TEST(ScreenDescription, TheChangeSaysWhatOpenedClosedOrWasMinimizedAndNothingElse) {
  Desktop desktop;
  Window* main = Open(desktop, "Main", nullptr);
  ScreenDescription start = desktop.Describe();
  Window* analysis = Open(desktop, "Analysis", main);
  ScreenDescription opened = desktop.Describe();
  // Moving the focus and graying an item alter the description but open or close nothing, so the
  // step from opened to focused has to stay silent.
  desktop.KeyDown(Key::kTab);
  desktop.SetMenuItemEnabled(analysis, 101, false);
  desktop.Update();
  ScreenDescription focused = desktop.Describe();
  desktop.CloseWindow(analysis);
  desktop.Update();
  ScreenDescription closed = desktop.Describe();
  // A point 5 pixels in from the frame's right edge and 8 down; with the right edge at 640 that is
  // (635, 8). Press and release both have to fall on the box.
  const Point minimize_box{main->frame().right - 5, 8};
  desktop.MouseDown(minimize_box, MouseButton::kLeft);
  desktop.MouseUp(minimize_box, MouseButton::kLeft);
  desktop.Update();
  ScreenDescription minimized = desktop.Describe();
  ASSERT_TRUE(desktop.minimized());
  // While the desktop is minimized, Return brings it back.
  desktop.KeyDown(Key::kReturn);
  desktop.Update();
  ScreenDescription restored = desktop.Describe();

  struct Case {
    // The cases refer to the descriptions above without copying them, and neighbouring cases share
    // one: what is after in one is before in the next.
    const ScreenDescription& before;
    const ScreenDescription& after;
    std::string said;
  } cases[] = {
      {start, opened, "Analysis opened."},
      {opened, focused, ""},  // focus and graying show in the description, unsaid
      {focused, closed, "Analysis closed, back to Main."},
      {closed, minimized, "Main minimized."},
      {minimized, restored, "Main restored."},
      {restored, restored, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(DescribeChange(c.before, c.after), c.said) << c.said;
  // Shows that the empty sentence for this pair is not due to two equal descriptions.
  EXPECT_NE(opened, focused);
  // A minimized window still lists its buttons, but as disabled.
  EXPECT_FALSE(minimized.buttons.front().enabled);
}

// Runs of spaces, tabs and line breaks shrink to one space and those at the ends go, so text made
// only of spaces becomes empty.
TEST(ScreenDescription, SpokenTextDropsTheSpacesThatLineTextUp) {
  EXPECT_EQ(SpokenText("   8    9  10 "), "8 9 10");
  EXPECT_EQ(SpokenText("a\n\tb"), "a b");
  EXPECT_EQ(SpokenText("  "), "");
}

}  // namespace
}  // namespace zentavo
