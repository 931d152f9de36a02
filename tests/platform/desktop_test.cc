// The desktop through its own operations and input, with a small
// demonstration window that uses every primitive.
#include "platform/desktop.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/action_script.h"

namespace zentavo {
namespace {

// Records what reaches it and paints a little of everything.
class DemoClient : public WindowClient {
 public:
  // The log is borrowed and shared by the clients of a fixture, so one vector shows the order of
  // events across windows. The name in front of each entry tells which window got it.
  explicit DemoClient(std::vector<std::string>* log, std::string name)
      : log_(log), name_(std::move(name)) {}

  void Paint(Canvas& c) override {
    ++paints;
    c.SetTextBackground(colors::kLightGrey);
    // Later tests read single pixels of this picture. The 3-wide red outline covers client columns
    // 0 to 2, column 3 at row 100 is the light grey fill, and the green line covers rows 19 to 21.
    // Nothing is drawn here to the right of column 301 or below row 201, so pixels there show
    // whether the background was erased.
    c.DrawFilledBox(1, 1, 300, 200, 3, colors::kRed);
    c.DrawLine(10, 20, 290, 20, PenStyle::kSolid, 3, colors::kGreen);
    c.DrawLine(10, 30, 290, 180, PenStyle::kDotted, 1, colors::kMagenta);
    c.DrawFrame(20, 40, 80, 90, 2, colors::kBlue);
    c.SetTextColor(colors::kDarkBlue);
    c.PutText(100, 60, "Demo " + name_);
    if (bitmap) c.DrawBitmap(200, 100, *bitmap);
  }
  void Command(int id) override { log_->push_back(name_ + ":" + std::to_string(id)); }
  void LeftButtonDown(Point p) override {
    log_->push_back(name_ + ":click " + std::to_string(p.x) + "," + std::to_string(p.y));
  }
  // Keys go to their own list, not to the log, so a test can check commands and clicks without
  // counting keys.
  void KeyDown(Key key) override { keys.push_back(key); }

  int paints = 0;
  std::vector<Key> keys;
  const Bitmap* bitmap = nullptr;

 private:
  std::vector<std::string>* log_;
  std::string name_;
};

Menu DemoMenu() {
  Menu m;
  // An item that opens a popup has id 0 and the entries carry the command ids. 201 sits two levels
  // down, so that nested popups get tested too.
  MenuItem file{"File", 0, {{"Open", 101, {}, false}, {"Close", 102, {}, false}}, false};
  MenuItem more{"More", 0, {{"Sub", 0, {{"Deep", 201, {}, false}}, false}}, false};
  MenuItem help{"Help", 0, {{"About", 12, {}, false}}, false};
  m.popups = {file, more, help};
  m.right_aligned_from = 2;
  return m;
}

struct Fixture {
  Desktop desktop;
  std::vector<std::string> log;

  // Windows opened here share the same menu and button ids, so a command's id alone does not tell
  // where it went. Without a frame the window covers the whole 640 by 480 screen and hides those
  // below it.
  Window* Open(const std::string& name, Window* owner, FrameStyle style = FrameStyle::kPopup,
               Rect frame = {0, 0, 640, 480}) {
    WindowLayout layout;
    layout.owner = owner;
    layout.title = name;
    layout.style = style;
    layout.frame = frame;
    layout.menu = DemoMenu();
    // Button rectangles are in client coordinates. The first spans 10 to 210 across and 260 to 295
    // down, so the client point (20,270) used in the tests hits it; (310,270) hits the second.
    layout.buttons = {{1000, "Press", Rect::FromSize(10, 260, 200, 35)},
                      {1001, "Other", Rect::FromSize(300, 260, 200, 35)}};
    auto client = std::make_unique<DemoClient>(&log, name);
    // The plain pointer has to be taken before the client is moved into the desktop. clients[0]
    // belongs to the first window opened, and entries stay in the list when their window closes.
    clients.push_back(client.get());
    Window* w = desktop.CreateWindow(std::move(layout), std::move(client));
    // This gets the first paint out of the way, so tests can count later paints or read pixels
    // right after opening.
    desktop.Update();
    return w;
  }
  // Press and release at one point, then an update. Tests that need a drag or a release elsewhere
  // send the steps themselves.
  void Click(Point p) {
    desktop.MouseDown(p, MouseButton::kLeft);
    desktop.MouseUp(p, MouseButton::kLeft);
    desktop.Update();
  }
  std::vector<DemoClient*> clients;
};

TEST(DesktopGeometry, FramedWindowWithMenuHasTheClientAreaTheLayoutsFill) {
  Fixture f;
  Window* w = f.Open("main", nullptr, FrameStyle::kMain);
  // One pixel of border is left at each side and at the bottom, and caption and menu bar take the
  // rows above 39. That leaves 639 - 1 = 638 by 479 - 39 = 440.
  EXPECT_EQ(w->client_rect(), (Rect{1, 39, 639, 479}));
  EXPECT_EQ(w->client_width(), 638);
  EXPECT_EQ(w->client_height(), 440);
}

TEST(DesktopRouting, ButtonPressGoesToTheButtonsWindowAndTakesTheFocus) {
  Fixture f;
  Window* w = f.Open("main", nullptr, FrameStyle::kMain);
  Rect c = w->client_rect();
  f.Click({c.left + 20, c.top + 270});
  ASSERT_EQ(f.log.size(), 1u);
  EXPECT_EQ(f.log[0], "main:1000");
  EXPECT_EQ(f.desktop.FocusButton(), 1000);
}

TEST(DesktopRouting, ReleaseOutsideThePressedButtonFiresNothing) {
  Fixture f;
  Window* w = f.Open("main", nullptr, FrameStyle::kMain);
  Rect c = w->client_rect();
  f.desktop.MouseDown({c.left + 20, c.top + 270}, MouseButton::kLeft);
  // Client row 100 lies well above the button, which starts at row 260, so the release comes
  // outside it and the press is dropped.
  f.desktop.MouseMove({c.left + 20, c.top + 100});
  f.desktop.MouseUp({c.left + 20, c.top + 100}, MouseButton::kLeft);
  EXPECT_TRUE(f.log.empty());
}

TEST(DesktopRouting, SentCommandGoesToTheFocusedWindowNotTheTarget) {
  Fixture f;
  Window* main = f.Open("main", nullptr, FrameStyle::kMain);
  Window* child = f.Open("child", main);
  // The target names the main window, but the child was opened last and holds the focus, so the
  // child gets the command.
  f.desktop.SendCommand(main, 11115);
  ASSERT_EQ(f.log.size(), 1u);
  EXPECT_EQ(f.log[0], "child:11115");
  // With the focus on a button of the child, the child still receives it.
  Rect c = child->client_rect();
  f.Click({c.left + 310, c.top + 270});
  f.desktop.SendCommand(main, 11116);
  EXPECT_EQ(f.log.back(), "child:11116");
}

TEST(DesktopRouting, MenuCommandReachesTheWindowOfTheMenu) {
  Fixture f;
  Window* main = f.Open("main", nullptr, FrameStyle::kMain);
  Window* child = f.Open("child", main);
  // Unlike a sent command, a menu command goes by the window it is given. The id is found although
  // it sits inside the popup "Sub".
  EXPECT_TRUE(f.desktop.ChooseMenuCommand(child, 201));
  EXPECT_EQ(f.log.back(), "child:201");
}

TEST(DesktopRouting, MenuChosenWithTheMouseThroughASubPopup) {
  Fixture f;
  Window* w = f.Open("main", nullptr, FrameStyle::kMain);
  // "File" is 4 characters: 24 + 12 pixels wide; "More" follows it.
  Point more{w->frame().left + 1 + 36 + 10, 28};
  f.Click(more);
  // The popup opens below "More"; its first entry is the sub-popup "Sub".
  Point sub{more.x + 10, 40 + 9};
  f.desktop.MouseMove(sub);
  f.desktop.Update();
  f.Click(sub);
  // The sub-popup stands to the right of the entry.
  Window* top = f.desktop.TopWindow();
  // Open popups are no windows of their own: the main window still counts as the top one.
  ASSERT_EQ(top, w);
  f.log.clear();
  // Find "Deep" by walking right of the popup: its first row.
  for (int x = sub.x; x < 400 && f.log.empty(); x += 8) {
    f.desktop.MouseMove({x, sub.y});
    f.desktop.MouseDown({x, sub.y}, MouseButton::kLeft);
    f.desktop.MouseUp({x, sub.y}, MouseButton::kLeft);
    if (!f.log.empty()) break;
    if (f.log.empty() && x > 300) break;
  }
  ASSERT_FALSE(f.log.empty());
  EXPECT_EQ(f.log[0], "main:201");
}

TEST(DesktopRouting, KeyboardMenuChoosesItemsAndEscBacksOut) {
  Fixture f;
  f.Open("main", nullptr, FrameStyle::kMain);
  f.desktop.KeyDown(Key::kF10);   // "File" lit
  f.desktop.KeyDown(Key::kDown);  // dropped, "Open" lit
  f.desktop.KeyDown(Key::kDown);  // "Close"
  f.desktop.KeyDown(Key::kReturn);
  ASSERT_EQ(f.log.size(), 1u);
  EXPECT_EQ(f.log[0], "main:102");
  f.desktop.KeyDown(Key::kF10);
  // F10 alone has only lit the bar, so one Escape is enough to leave the menu. The Return after it
  // reaches the client as a plain key, which adds nothing to the log.
  f.desktop.KeyDown(Key::kEscape);
  f.desktop.KeyDown(Key::kReturn);  // no menu open: Return does nothing
  EXPECT_EQ(f.log.size(), 1u);
}

TEST(DesktopMenus, GrayingIsPerWindowAndGrayItemsCannotBeChosen) {
  Fixture f;
  Window* main = f.Open("main", nullptr, FrameStyle::kMain);
  Window* child = f.Open("child", main);
  // Both windows have an item 12, so the id alone would not do to record the state. Choosing a
  // grayed item answers false and sends no command.
  f.desktop.SetMenuItemEnabled(main, 12, false);
  EXPECT_FALSE(f.desktop.MenuItemEnabled(main, 12));
  EXPECT_TRUE(f.desktop.MenuItemEnabled(child, 12));
  EXPECT_FALSE(f.desktop.ChooseMenuCommand(main, 12));
  EXPECT_TRUE(f.log.empty());
  f.desktop.SetMenuItemEnabled(main, 12, true);
  EXPECT_TRUE(f.desktop.ChooseMenuCommand(main, 12));
}

TEST(DesktopStacking, OwnedWindowsStayAboveOwnersAndCloseWithThem) {
  Fixture f;
  Window* main = f.Open("main", nullptr, FrameStyle::kMain);
  Window* child = f.Open("child", main);
  Window* grandchild = f.Open("grandchild", child);
  // A click on the uncovered part of the owner raises it, but never above
  // what it owns.
  f.Click({10, 300});
  f.desktop.MouseDown({100, 10}, MouseButton::kLeft);  // drag child aside
  f.desktop.MouseMove({400, 200});
  f.desktop.MouseUp({400, 200}, MouseButton::kLeft);
  f.Click({5, 100});
  // The list runs from the back to the front, so an owner comes before what it owns.
  std::vector<Window*> order = f.desktop.Windows();
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0], main);
  EXPECT_EQ(order[1], child);
  EXPECT_EQ(order[2], grandchild);
  // Closing the child takes the grandchild with it, and the program goes on. It ends only when the
  // main window, which has no owner, closes.
  f.desktop.CloseWindow(child);
  f.desktop.Update();
  EXPECT_EQ(f.desktop.Windows(), std::vector<Window*>{main});
  EXPECT_FALSE(f.desktop.quit_requested());
  f.desktop.CloseWindow(main);
  EXPECT_TRUE(f.desktop.quit_requested());
  EXPECT_TRUE(f.desktop.Windows().empty());
}

TEST(DesktopStacking, UncoveredWindowRepaintsErasedFromItsOwnState) {
  Fixture f;
  Window* main = f.Open("main", nullptr, FrameStyle::kMain);
  Window* child = f.Open("child", main);
  // The count is taken after both windows have painted, so any rise comes from uncovering the main
  // window.
  int before = f.clients[0]->paints;
  f.desktop.CloseWindow(child);
  f.desktop.Update();
  EXPECT_GT(f.clients[0]->paints, before);
  Rect c = main->client_rect();
  // The demo's red box frame shows again on the screen.
  EXPECT_EQ(f.desktop.screen().At(c.left + 1, c.top + 100), colors::kRed);
}

// The desktop keeps its own keys (menus, focus, buttons, dialogs); the
// others go to the window with the focus, and so do Space and Return while
// no button has it.
TEST(DesktopKeys, KeysTheDesktopLeavesUnusedReachTheFocusedWindowOnly) {
  Fixture f;
  Window* main = f.Open("main", nullptr, FrameStyle::kMain);
  Window* child = f.Open("child", main);
  DemoClient& main_client = *f.clients[0];
  DemoClient& client = *f.clients[1];
  for (Key k : {Key::kDigit7, Key::kHome, Key::kPageDown, Key::kMinus, Key::kLeft, Key::kSpace,
                Key::kReturn, Key::kOther}) {
    f.desktop.KeyDown(k);
  }
  // The child has the focus but none of its buttons does, so even Space and Return pass through as
  // keys, in the order typed.
  EXPECT_EQ(client.keys, (std::vector<Key>{Key::kDigit7, Key::kHome, Key::kPageDown, Key::kMinus,
                                           Key::kLeft, Key::kSpace, Key::kReturn, Key::kOther}));
  client.keys.clear();

  // With a focused button Space presses it; the arrows still reach the
  // window, which may take the focus back to its client area.
  f.desktop.KeyDown(Key::kTab);
  // The first Tab puts the focus on the first button. Space is then used up by pressing it and
  // shows in the log, while Up is passed on and shows in the key list.
  ASSERT_EQ(f.desktop.FocusButton(), 1000);
  f.desktop.KeyDown(Key::kSpace);
  f.desktop.KeyDown(Key::kUp);
  EXPECT_EQ(f.log, (std::vector<std::string>{"child:1000"}));
  EXPECT_EQ(client.keys, (std::vector<Key>{Key::kUp}));
  f.desktop.FocusClientArea(child);
  EXPECT_EQ(f.desktop.FocusWindow(), child);
  EXPECT_EQ(f.desktop.FocusButton(), 0);
  client.keys.clear();

  // An open menu, Alt held and a modal dialog keep every key.
  f.desktop.KeyDown(Key::kF10);
  f.desktop.KeyDown(Key::kDown);
  f.desktop.KeyDown(Key::kEscape);
  f.desktop.KeyDown(Key::kEscape);
  f.desktop.KeyDown(Key::kDigit1, KeyMods{true, false});
  DialogTemplate dialog;
  dialog.caption = "Notice";
  dialog.width = 100;
  dialog.height = 40;
  dialog.controls = {{DialogControl::Kind::kButton, {30, 20, 70, 38}, "OK", TextAlign::kLeft, 1}};
  ASSERT_NE(f.desktop.RunModalDialog(child, dialog), nullptr);
  f.desktop.KeyDown(Key::kDigit2);
  f.desktop.KeyDown(Key::kLeft);
  EXPECT_TRUE(client.keys.empty());
  EXPECT_TRUE(main_client.keys.empty());
  // The key lists were checked just before; this adds that the focus cannot be moved behind an
  // open dialog by a direct call either.
  f.desktop.FocusClientArea(child);  // refused past the dialog
  EXPECT_NE(f.desktop.FocusWindow(), child);
}

TEST(DesktopModality, ClicksOutsideTheDialogChangeNothing) {
  Fixture f;
  Window* main = f.Open("main", nullptr, FrameStyle::kMain);
  DialogTemplate dialog;
  dialog.caption = "Notice";
  dialog.width = 100;
  dialog.height = 40;
  dialog.controls = {{DialogControl::Kind::kText, {6, 3, 96, 21}, "Something to read."},
                     {DialogControl::Kind::kButton, {30, 20, 70, 38}, "OK", TextAlign::kLeft, 1}};
  Window* d = f.desktop.RunModalDialog(main, dialog);
  ASSERT_NE(d, nullptr);
  // The refusal is a null result, and the first dialog stays as it was.
  EXPECT_EQ(f.desktop.RunModalDialog(main, dialog), nullptr);  // one at a time
  f.desktop.Update();
  Rect c = main->client_rect();
  f.Click({c.left + 20, c.top + 270});
  // The block covers calls as well as clicks: pressing a button or choosing a menu item of the
  // window behind answers false. Once Escape has closed the dialog the same press succeeds.
  EXPECT_FALSE(f.desktop.PressButton(main, 1000));
  EXPECT_FALSE(f.desktop.ChooseMenuCommand(main, 101));
  EXPECT_TRUE(f.log.empty());
  f.desktop.KeyDown(Key::kEscape);
  f.desktop.Update();
  EXPECT_EQ(f.desktop.ModalDialog(), nullptr);
  EXPECT_TRUE(f.desktop.PressButton(main, 1000));
}

TEST(DesktopModality, DialogClosesWithOkEnterAndItsSystemMenu) {
  for (const char* how : {"ok", "return", "system-close"}) {
    // Each way of closing needs a fresh desktop, because the dialog is gone after the first.
    Fixture f;
    Window* main = f.Open("main", nullptr, FrameStyle::kMain);
    DialogTemplate dialog;
    dialog.caption = "Notice";
    dialog.width = 100;
    dialog.height = 40;
    dialog.controls = {{DialogControl::Kind::kButton, {30, 20, 70, 38}, "OK", TextAlign::kLeft, 1}};
    Window* d = f.desktop.RunModalDialog(main, dialog);
    f.desktop.Update();
    std::string h = how;
    if (h == "ok") {
      Rect c = d->client_rect();
      // Template units are not pixels. OK spans 30 to 70 by 20 to 38 in the template, yet the
      // client point (100,50) hits it, so a pixel position must not be read straight from the
      // template.
      f.Click({c.left + 100, c.top + 50});
    } else if (h == "return") {
      f.desktop.KeyDown(Key::kReturn);
    } else {
      f.Click({d->frame().left + 8, d->frame().top + 8});  // system-menu box
      f.desktop.KeyDown(Key::kUp);                         // the last item: Close
      f.desktop.KeyDown(Key::kReturn);
    }
    f.desktop.Update();
    EXPECT_EQ(f.desktop.ModalDialog(), nullptr) << how;
    // The dialog is owned by the main window, so closing it in any of these ways must not end the
    // program.
    EXPECT_FALSE(f.desktop.quit_requested()) << how;
  }
}

TEST(DesktopPaint, RepaintWithoutEraseKeepsOldPixelsOutsideWhatIsDrawn) {
  Fixture f;
  Window* w = f.Open("main", nullptr, FrameStyle::kMain);
  // This canvas draws on the window's client surface outside of Paint. The window does not
  // remember such drawing, so it lasts until something erases or covers it.
  Canvas outside = f.desktop.ClientCanvas(w);
  outside.FillRect({400, 300, 410, 310}, colors::kCyan);  // not drawn by the paint
  // The rectangle is the whole client area, so the cyan patch survives because nothing erases it
  // and Paint draws nothing there. The second round differs in the erase flag alone, and the patch
  // turns into the light grey background.
  f.desktop.InvalidateRect(w, {0, 0, 638, 440}, Erase::kNo);
  f.desktop.Update();
  EXPECT_EQ(w->client_surface().At(405, 305), colors::kCyan);
  f.desktop.InvalidateRect(w, {0, 0, 638, 440}, Erase::kYes);
  f.desktop.Update();
  EXPECT_EQ(w->client_surface().At(405, 305), colors::kLightGrey);
}

TEST(DesktopPaint, PaintIsClippedToTheInvalidRectangle) {
  Fixture f;
  Window* w = f.Open("main", nullptr, FrameStyle::kMain);
  Canvas outside = f.desktop.ClientCanvas(w);
  // With the whole client area cyan, a pixel that changes colour shows where painting was let
  // through.
  outside.FillRect({0, 0, 638, 440}, colors::kCyan);
  f.desktop.InvalidateRect(w, {3, 3, 637, 394}, Erase::kNo);
  f.desktop.Update();
  // Paint would turn this pixel red, as the outline covers columns 0 to 2. The invalid rectangle
  // starts at column 3, so the clip has to stop it.
  EXPECT_EQ(w->client_surface().At(2, 100), colors::kCyan);       // the box's edge, outside
  EXPECT_EQ(w->client_surface().At(3, 100), colors::kLightGrey);  // inside, redrawn
  EXPECT_EQ(w->client_surface().At(12, 20), colors::kGreen);
  EXPECT_EQ(w->client_surface().At(100, 398), colors::kCyan);  // below the rectangle
}

TEST(DesktopWindows, MinimizeHidesEverythingAndTheIconRestores) {
  Fixture f;
  Window* main = f.Open("main", nullptr, FrameStyle::kMain);
  f.Open("child", main, FrameStyle::kPopup, {100, 100, 500, 400});
  // The child covers 100 to 500 only, which leaves the minimize box at (635,8) free to be clicked.
  f.Click({main->frame().right - 5, 8});  // the minimize box
  EXPECT_TRUE(f.desktop.minimized());
  // While minimized no window counts as the top one, although both are still open.
  EXPECT_EQ(f.desktop.TopWindow(), nullptr);
  f.Click({20, 440});
  EXPECT_FALSE(f.desktop.minimized());
  EXPECT_NE(f.desktop.TopWindow(), nullptr);
}

TEST(DesktopFocus, AWindowActiveAgainGivesTheFocusBackToItsButton) {
  Fixture f;
  Window* main = f.Open("main", nullptr, FrameStyle::kMain);
  f.desktop.KeyDown(Key::kTab);
  // The first Tab reaches button 1000 and the second 1001. Using the second button tells a
  // remembered focus from one that merely starts again at the first.
  f.desktop.KeyDown(Key::kTab);
  ASSERT_EQ(f.desktop.FocusButton(), 1001);
  Window* child = f.Open("child", main, FrameStyle::kPopup, {100, 100, 500, 400});
  EXPECT_EQ(f.desktop.FocusWindow(), child);
  // 0 means that no button has the focus. The child starts that way, and the main window's own
  // choice is kept until it is active again.
  EXPECT_EQ(f.desktop.FocusButton(), 0);
  f.desktop.CloseWindow(child);
  EXPECT_EQ(f.desktop.FocusWindow(), main);
  EXPECT_EQ(f.desktop.FocusButton(), 1001);
  f.desktop.KeyDown(Key::kSpace);
  EXPECT_EQ(f.log, std::vector<std::string>{"main:1001"});
}

// A backend whose screen is a window of a host desktop: minimizing goes to
// the host, and the host's showing the window again restores.
struct HostFixture : Fixture {
  HostFixture() {
    // The callback holds a pointer to this fixture, so the fixture must not be copied or moved
    // once it is set. Setting it is also what makes the desktop heed the host's hidden event; a
    // plain Fixture ignores it.
    desktop.SetHostMinimize([this] { ++host_minimizes; });
    main = Open("main", nullptr, FrameStyle::kMain);
    // The child is kept small so that it does not cover the main window's minimize box.
    Open("child", main, FrameStyle::kPopup, {100, 100, 500, 400});
  }
  void ClickMinimizeBox() { Click({main->frame().right - 5, 8}); }
  Window* main = nullptr;
  int host_minimizes = 0;
};

TEST(DesktopHostWindow, MinimizeAsksTheHostAndLeavesTheScreenAsItWas) {
  HostFixture f;
  const PixelBuffer before = f.desktop.screen().pixels();
  f.ClickMinimizeBox();
  EXPECT_EQ(f.host_minimizes, 1);
  EXPECT_TRUE(f.desktop.minimized());
  EXPECT_EQ(f.desktop.TopWindow(), nullptr);
  // Where the host does the hiding, the last picture has to stay: neither the bare desktop nor an
  // icon may be drawn over it.
  EXPECT_TRUE(f.desktop.screen().pixels() == before) << "the desktop icon was painted";
}

TEST(DesktopHostWindow, ShownAgainAfterTheHostHidItRestoresAsTheIconDoes) {
  HostFixture f;
  f.ClickMinimizeBox();
  // Events the host sent before it hid the window do not restore.
  f.desktop.HostWindowShown();
  EXPECT_TRUE(f.desktop.minimized());
  f.desktop.HostWindowHidden();
  const int paints = f.clients[0]->paints;
  f.desktop.HostWindowShown();
  f.desktop.Update();
  EXPECT_FALSE(f.desktop.minimized());
  EXPECT_GT(f.clients[0]->paints, paints) << "restored windows paint afresh";

  // The same two windows on a desktop without a host are minimized and restored through the icon.
  // Names and frames match, so the two screens must be equal pixel for pixel.
  Fixture icon;
  Window* main = icon.Open("main", nullptr, FrameStyle::kMain);
  icon.Open("child", main, FrameStyle::kPopup, {100, 100, 500, 400});
  icon.Click({main->frame().right - 5, 8});
  icon.Click({20, 440});
  EXPECT_TRUE(f.desktop.screen().pixels() == icon.desktop.screen().pixels());
}

TEST(DesktopHostWindow, TheHostsOwnIconifyMinimizesAndRestores) {
  HostFixture f;
  f.desktop.HostWindowHidden();
  EXPECT_TRUE(f.desktop.minimized());
  // The host started this one itself, so it must not be asked to minimize again.
  EXPECT_EQ(f.host_minimizes, 0);
  f.desktop.HostWindowShown();
  EXPECT_FALSE(f.desktop.minimized());
  EXPECT_NE(f.desktop.TopWindow(), nullptr);
}

TEST(DesktopHostWindow, AClickRestoresWhenTheHostLeftTheWindowOnView) {
  HostFixture f;
  f.ClickMinimizeBox();  // no window manager: nothing hides the window
  Rect c = f.main->client_rect();
  // The point lies on button 1000, so an empty log proves that the click was used up by restoring.
  f.Click({c.left + 20, c.top + 270});  // on a button of the main window
  EXPECT_FALSE(f.desktop.minimized());
  EXPECT_TRUE(f.log.empty()) << "the click that restores does nothing else";
}

// The host's news of hiding the window can come after it showed the window
// again; the input the user gives the window on view then acts as on view.
TEST(DesktopHostWindow, InputAfterALateHiddenEventActsOnTheWindowOnView) {
  struct Case {
    const char* input;
    std::function<void(HostFixture&)> give;
    const char* pressed;
  };
  const Case cases[] = {
      {"a click", [](HostFixture& f) {
         Rect c = f.main->client_rect();
         f.Click({c.left + 20, c.top + 270});
       },
       "main:1000"},
      {"a key", [](HostFixture& f) {
         f.desktop.KeyDown(Key::kTab);
         f.desktop.KeyDown(Key::kSpace);
       },
       "main:1000"},
  };
  for (const Case& c : cases) {
    HostFixture f;
    // With the child gone the main window is in front, so the click meets its button and the keys
    // reach its focus.
    f.desktop.CloseWindow(f.desktop.TopWindow());
    f.ClickMinimizeBox();
    f.desktop.HostWindowHidden();
    f.desktop.HostWindowShown();
    // The desktop now counts as hidden while the window is in view. Here the first input must both
    // restore and act, unlike the click in the test before, where no hidden event had come.
    f.desktop.HostWindowHidden();  // late
    c.give(f);
    EXPECT_FALSE(f.desktop.minimized()) << c.input;
    // Exactly one entry is expected, so the input is neither lost nor carried out twice.
    EXPECT_EQ(f.log, std::vector<std::string>{c.pressed}) << c.input << " was lost";
  }
}

TEST(DesktopHostWindow, WithoutAHostTheHostsEventsChangeNothing) {
  Fixture f;
  f.Open("main", nullptr, FrameStyle::kMain);
  f.desktop.HostWindowHidden();
  EXPECT_FALSE(f.desktop.minimized());
}

TEST(DesktopWindows, AltF4ClosesTheMainWindowFromAnOwnedWindow) {
  Fixture f;
  Window* main = f.Open("main", nullptr, FrameStyle::kMain);
  f.Open("child", main);
  // The child has the focus, yet the key closes the main window and with it the program.
  f.desktop.KeyDown(Key::kF4, KeyMods{true, false});
  EXPECT_TRUE(f.desktop.quit_requested());
}

// A close request from the host: an open dialog closes; otherwise every
// window is asked, the one in front first, and one that refuses keeps the
// program, minimized or not, with what it opened on view.
class RefusingClient : public DemoClient {
 public:
  using DemoClient::DemoClient;
  bool AllowClose() override {
    // The count shows that the window was really asked, and how often, rather than passed over.
    ++asked;
    return false;
  }
  int asked = 0;
};

TEST(DesktopWindows, ACloseRequestEndsTheProgramUnlessAWindowRefuses) {
  Fixture f;
  Window* main = f.Open("main", nullptr, FrameStyle::kMain);
  f.Open("child", main);
  // DemoClient does not override AllowClose, so neither window objects and both are closed.
  f.desktop.RequestClose();
  EXPECT_TRUE(f.desktop.quit_requested());
  EXPECT_TRUE(f.desktop.Windows().empty());

  Fixture g;
  main = g.Open("main", nullptr, FrameStyle::kMain);
  WindowLayout layout;
  layout.owner = main;
  layout.title = "holding";
  layout.frame = {100, 100, 500, 400};
  auto refusing = std::make_unique<RefusingClient>(&g.log, "holding");
  RefusingClient* client = refusing.get();
  // Created directly, since Open can make nothing but a DemoClient. The client pointer was taken
  // before the move, as the test still reads its count afterwards.
  g.desktop.CreateWindow(std::move(layout), std::move(refusing));
  g.Click({main->frame().right - 5, 8});  // the minimize box, uncovered
  ASSERT_TRUE(g.desktop.minimized());
  // One refusal stops the whole close: both windows stay, and the minimized desktop comes back
  // into view. Alt+F4 below asks the same question, so the count goes to 2.
  g.desktop.RequestClose();
  EXPECT_EQ(client->asked, 1);
  EXPECT_FALSE(g.desktop.quit_requested());
  EXPECT_EQ(g.desktop.Windows().size(), 2u);
  EXPECT_FALSE(g.desktop.minimized());
  g.desktop.KeyDown(Key::kF4, KeyMods{true, false});
  EXPECT_EQ(client->asked, 2);
  EXPECT_FALSE(g.desktop.quit_requested());
}

TEST(DesktopModality, ACloseRequestClosesAnOpenDialogOnly) {
  Fixture f;
  Window* main = f.Open("main", nullptr, FrameStyle::kMain);
  DialogTemplate dialog;
  dialog.caption = "Note";
  dialog.width = 100;
  dialog.height = 40;
  ASSERT_NE(f.desktop.RunModalDialog(main, dialog), nullptr);
  // The request is spent on the dialog and goes no further. It takes a second one to end the
  // program.
  f.desktop.RequestClose();
  EXPECT_EQ(f.desktop.ModalDialog(), nullptr);
  EXPECT_FALSE(f.desktop.quit_requested());
  f.desktop.RequestClose();
  EXPECT_TRUE(f.desktop.quit_requested());
}

// Closing a window lets go of whatever held it: a drag, an open menu, a
// move from the keyboard. What follows reaches the window left in front.
TEST(DesktopWindows, AWindowClosedWhileHeldLeavesNothingHeld) {
  Fixture f;
  Window* main = f.Open("main", nullptr, FrameStyle::kMain);
  const Rect main_frame = main->frame();
  const Rect small{100, 100, 500, 400};

  Window* dragged = f.Open("dragged", main, FrameStyle::kPopup, small);
  // Row 110 is 10 pixels below the frame's top, in the caption, so this starts a drag. If it
  // outlived the window, the move to (300,300) would shift something else; the main frame is
  // compared at the end.
  f.desktop.MouseDown({200, 110}, MouseButton::kLeft);
  f.desktop.CloseWindow(dragged);
  f.desktop.MouseMove({300, 300});
  f.desktop.MouseUp({300, 300}, MouseButton::kLeft);

  Window* with_menu = f.Open("with menu", main, FrameStyle::kPopup, small);
  f.desktop.KeyDown(Key::kF10);
  f.desktop.CloseWindow(with_menu);
  // With the menu gone along with its window, Down has to arrive at the main window as a plain
  // key. It is the first of the two keys expected below.
  f.desktop.KeyDown(Key::kDown);

  Window* moved = f.Open("moved", main, FrameStyle::kDialog, small);
  f.desktop.MouseDown({110, 110}, MouseButton::kLeft);  // its system menu box
  f.desktop.KeyDown(Key::kDown);                        // to "Move"
  f.desktop.KeyDown(Key::kReturn);
  // One arrow key moves the window by 8 pixels, from 100 to 108. Checking that first makes sure a
  // move was really under way when the window closes.
  f.desktop.KeyDown(Key::kRight);
  ASSERT_EQ(moved->frame().left, small.left + 8) << "the keyboard move has begun";
  f.desktop.CloseWindow(moved);
  // A move still in progress would swallow this key. It must reach the main window instead, as the
  // second key on its list.
  f.desktop.KeyDown(Key::kLeft);
  f.desktop.Update();

  EXPECT_EQ(main->frame(), main_frame);
  EXPECT_EQ(f.clients[0]->keys, (std::vector<Key>{Key::kDown, Key::kLeft}));
  EXPECT_EQ(f.desktop.Windows(), std::vector<Window*>{main});
  EXPECT_EQ(f.desktop.FocusWindow(), main);
}

TEST(DesktopBadInput, IgnoredWithoutHarm) {
  Fixture f;
  Window* main = f.Open("main", nullptr, FrameStyle::kMain);
  f.desktop.SendCommand(main, 65535);
  f.desktop.SendCommand(nullptr, 7);
  // These points lie off the screen on either side. A click that reached the client would add an
  // entry, which the exact comparison of the log at the end would catch.
  f.Click({-5, -5});
  f.Click({5000, 5000});
  f.desktop.KeyDown(Key::kOther);
  f.desktop.KeyDown(Key::kTab);
  f.desktop.MouseDown({100, 8}, MouseButton::kLeft);  // drag off the screen
  f.desktop.MouseMove({-3000, 9000});
  f.desktop.MouseUp({-3000, 9000}, MouseButton::kLeft);
  f.desktop.Update();
  // The caption stays reachable: the pointer was held on the screen.
  EXPECT_LT(main->frame().top, 480);
  EXPECT_GT(main->frame().right, 0);
  // With no target, a sent command still reaches the focused window.
  EXPECT_EQ(f.log, (std::vector<std::string>{"main:65535", "main:7"}));
}

TEST(HeadlessActions, ParsesEveryWordAndRefusesBadOnes) {
  std::vector<Action> actions;
  std::string error;
  // The second pair of numbers in a drag may lie off the screen, here (-30,900), while the plain
  // click at 640 below is refused because columns end at 639.
  EXPECT_TRUE(ParseActions(
      "button:1004 menu:301 click:1,2 rclick:3,4 clientclick:5,6 key:Escape key:Alt+F4 drag:1,2,-30,900"
      " host:close",
      &actions, &error));
  EXPECT_EQ(actions.size(), 9u);
  EXPECT_EQ(actions[8].kind, Action::Kind::kHostClose);
  ASSERT_TRUE(ParseActions(
      "key:Home key:End key:PageUp key:PageDown key:Plus key:Minus key:0 key:9", &actions, &error));
  const std::vector<Key> keys{Key::kHome, Key::kEnd,   Key::kPageUp, Key::kPageDown,
                              Key::kPlus, Key::kMinus, Key::kDigit0, Key::kDigit9};
  // The vector still held nine actions from the call before, so a count of eight shows that
  // parsing starts the list afresh.
  ASSERT_EQ(actions.size(), keys.size());
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(actions[i].key, keys[i]) << actions[i].word;
  // The bad words cover a missing or non-numeric value, the id 0, an id above 65535, too few
  // numbers, and unknown words and keys. The message has to quote the word, so that a mistake in a
  // long script can be found.
  for (const char* bad : {"button", "button:x", "button:0", "click:640,1", "click:1", "key:Insert",
                          "key:10", "key:a", "wave:1", "drag:1,2,3", "menu:70000", "host:quit",
                          "host"}) {
    EXPECT_FALSE(ParseActions(bad, &actions, &error)) << bad;
    EXPECT_NE(error.find(bad), std::string::npos) << error;
  }
}

TEST(HeadlessActions, UnknownIdsAreReportedNotIgnored) {
  Fixture f;
  f.Open("main", nullptr, FrameStyle::kMain);
  std::vector<Action> actions;
  std::string error;
  // Parsing checks the form alone, so an id that no window has gets through here. It is
  // ApplyAction that looks for the button or menu item and answers false.
  ASSERT_TRUE(ParseActions("button:999", &actions, &error));
  EXPECT_FALSE(ApplyAction(f.desktop, actions[0], &error));
  ASSERT_TRUE(ParseActions("menu:555", &actions, &error));
  EXPECT_FALSE(ApplyAction(f.desktop, actions[0], &error));
  ASSERT_TRUE(ParseActions("button:1001 menu:101", &actions, &error));
  EXPECT_TRUE(ApplyAction(f.desktop, actions[0], &error));
  EXPECT_TRUE(ApplyAction(f.desktop, actions[1], &error));
  // The two failed actions left no trace in the log.
  EXPECT_EQ(f.log, (std::vector<std::string>{"main:1001", "main:101"}));
}

}  // namespace
}  // namespace zentavo

namespace zentavo {
namespace {

TEST(DesktopModality, ClosingADialogWithoutOwnerDoesNotEndTheProgram) {
  Fixture f;
  f.Open("main", nullptr, FrameStyle::kMain);
  DialogTemplate dialog;
  dialog.caption = "Notice";
  dialog.width = 100;
  dialog.height = 40;
  dialog.controls = {{DialogControl::Kind::kButton, {30, 20, 70, 38}, "OK", TextAlign::kLeft, 1}};
  // A main window without an owner ends the program when it closes. A dialog may lack an owner
  // too, so that alone must not decide: after Escape the main window is still there and no quit is
  // requested.
  ASSERT_NE(f.desktop.RunModalDialog(nullptr, dialog), nullptr);
  f.desktop.Update();
  f.desktop.KeyDown(Key::kEscape);
  EXPECT_EQ(f.desktop.ModalDialog(), nullptr);
  EXPECT_FALSE(f.desktop.quit_requested());
  EXPECT_EQ(f.desktop.Windows().size(), 1u);
}

}  // namespace
}  // namespace zentavo
