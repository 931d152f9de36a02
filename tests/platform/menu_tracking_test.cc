// The open menu as tables of keys and pointer events, each followed by what
// must be open and lit afterwards and what, if anything, was chosen.
#include "platform/menu_tracking.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "platform/window.h"

namespace zentavo {
namespace {

// Builds a leaf item, whose items list stays empty. Leaf commands in this test are nonzero because
// Play reads 0 as "nothing chosen".
MenuItem Item(const char* text, int command, bool grayed = false) {
  MenuItem item;
  item.text = text;
  item.command = command;
  item.grayed = grayed;
  return item;
}

// An item with children carries command 0, so the same MenuItem type serves as a bar entry, as a
// sub-popup's entry and, through Item, as a leaf.
MenuItem Popup(const char* text, std::vector<MenuItem> items) {
  MenuItem popup = Item(text, 0);
  popup.items = std::move(items);
  return popup;
}

// File: Open, Save (gray), Recent > {One, Two}, Exit; Edit: Copy; Help: About.
Menu TestMenu() {
  Menu menu;
  menu.popups = {
      Popup("&File", {Item("&Open", 101), Item("&Save", 102, true),
                      Popup("&Recent", {Item("One", 111), Item("Two", 112)}), Item("E&xit", 103)}),
      Popup("&Edit", {Item("&Copy", 201)}), Popup("&Help", {Item("&About", 301)})};
  // Help, at index 2, is placed apart at the right. The bar entry test needs the gap this leaves
  // after Edit.
  menu.right_aligned_from = 2;
  return menu;
}

// The system menu's commands are negative, as the desktop's are.
std::vector<MenuItem> SystemItems() {
  // Restore is both gray and first, so the system menu opens with its highlight on an item that
  // Return must not choose.
  return {Item("Restore", -1, true), Item("Move", -2), Item("Minimize", -3), Item("Close", -4)};
}

constexpr int kWidth = 640;
constexpr int kHeight = 480;
// Left, top, right, bottom, with right and bottom exclusive: the bar covers columns 1 to 638 and
// rows 20 to 38.
constexpr Rect kBar{1, 20, 639, 39};
constexpr Point kSystemCorner{1, 20};

enum class Do { kOpenBar, kOpenDropped, kClickBar, kOpenSystem, kKey, kDown, kUp, kMove };

// Where a pointer event happens, found in the menu as it stands then.
struct Target {
  enum Kind { kNone, kBar, kItem, kOutside } kind = kNone;
  int level = 0;  // kItem: which open popup
  int index = 0;  // kBar: the entry; kItem: the item
};
constexpr Target Bar(int index) { return {Target::kBar, 0, index}; }
constexpr Target At(int level, int index) { return {Target::kItem, level, index}; }
constexpr Target kOutside{Target::kOutside, 0, 0};

// The helpers below fill this by position, so a field added or moved here must be matched in each
// of their initialiser lists.
struct Step {
  Do what;
  int arg = 0;  // kOpenBar, kOpenDropped, kClickBar: the bar entry
  Key key = Key::kOther;
  Target at;
  bool covered = false;  // another window stands over the menu bar at the pointer
  // Afterwards:
  int lit = -1;                 // the lit bar entry
  // An empty list has two meanings, told apart by lit: with lit 0 or more the bar is active
  // without a popup, with lit -1 the menu is closed.
  std::vector<int> highlights;  // one per open popup, outermost first
  int chosen = 0;               // the command chosen by this step; 0 for none
};

Step Open(Do what, int entry, int lit, std::vector<int> highlights) {
  return {what, entry, Key::kOther, {}, false, lit, std::move(highlights)};
}
// Opening the system menu lights no bar entry and highlights item 0 at once, gray or not.
Step System() { return {Do::kOpenSystem, 0, Key::kOther, {}, false, -1, {0}}; }
Step Press(Key key, int lit, std::vector<int> highlights, int chosen = 0) {
  return {Do::kKey, 0, key, {}, false, lit, std::move(highlights), chosen};
}
Step Pointer(Do what, Target at, int lit, std::vector<int> highlights, int chosen = 0) {
  return {what, 0, Key::kOther, at, false, lit, std::move(highlights), chosen};
}
Step Covered(Do what, Target at, int lit, std::vector<int> highlights) {
  return {what, 0, Key::kOther, at, true, lit, std::move(highlights)};
}
// The same value as {}, named for the tables: it goes with lit -1, while a bare {} goes with a bar
// that is still lit.
const std::vector<int> kClosed;

Point Center(Rect r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Reads the popup rectangles from the menu before the step acts, so the popup an At() target names
// must already be open. At(0, 0) after a drag to Help therefore means About, not Open.
Point Where(const MenuTracking& menus, const Menu& menu, Target at) {
  switch (at.kind) {
    case Target::kBar:
      // The rectangle is cut to kMenuBarHeight rather than kBar.bottom, as the bar's bottom line
      // belongs to no entry.
      return Center(MenuBarItemRects(
          menu, {kBar.left, kBar.top, kBar.right, kBar.top + kMenuBarHeight})[at.index]);
    case Target::kItem: return Center(menus.popups().at(at.level).layout.item_rects.at(at.index));
    // The point (620, 460) serves kOutside. Key and open steps, whose target is kNone, get it too
    // but never use it.
    default: return {kWidth - 20, kHeight - 20};
  }
}

// Plays the steps as the desktop does: a click the menu refuses closes it.
void Play(const char* name, const std::vector<Step>& steps) {
  const Menu menu = TestMenu();
  // One window and one tracker last for the whole table, so each step starts from the state the
  // step before it left, including whether the button is held.
  Window window;
  MenuTracking menus(kWidth, kHeight);
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    SCOPED_TRACE(testing::Message() << name << ", step " << i);
    const Point p = Where(menus, menu, s.at);
    // Fresh for each step. Only a key or a release can fill it, so a step of another kind that
    // expects a command would fail.
    std::optional<MenuTracking::Choice> choice;
    switch (s.what) {
      case Do::kOpenBar: menus.OpenBar(&window, menu, kBar, s.arg, Drop::kNo); break;
      case Do::kOpenDropped: menus.OpenBar(&window, menu, kBar, s.arg, Drop::kYes); break;
      case Do::kClickBar: menus.ClickBar(&window, menu, kBar, s.arg); break;
      case Do::kOpenSystem: menus.OpenSystem(&window, SystemItems(), kSystemCorner); break;
      case Do::kKey: choice = menus.KeyDown(s.key); break;
      case Do::kDown:
        // Since the refusal is answered here, a table that expects kClosed after a press holds
        // whether the menu closed itself or returned false.
        if (!menus.MouseDown(p, !s.covered)) menus.Close();
        break;
      case Do::kUp: choice = menus.MouseUp(p); break;
      case Do::kMove: menus.MouseMove(p, !s.covered); break;
    }
    std::vector<int> highlights;
    for (const MenuTracking::Popup& popup : menus.popups()) highlights.push_back(popup.highlighted);
    EXPECT_EQ(menus.LitBarEntry(&window), s.lit);
    EXPECT_EQ(highlights, s.highlights);
    // The system menu is open with no lit entry, so either a lit entry or a popup counts as open.
    EXPECT_EQ(menus.open(), s.lit >= 0 || !s.highlights.empty());
    EXPECT_EQ(choice ? choice->command : 0, s.chosen);
    if (choice) {
      EXPECT_EQ(choice->window, &window);
      // Relies on the sign convention of the test's commands: 1xx to 3xx come from the bar, -1 to
      // -4 from the system menu.
      EXPECT_EQ(choice->system, choice->command < 0);
      EXPECT_FALSE(menus.open()) << "a choice closes the menu";
    }
  }
}

TEST(MenuTracking, KeySequences) {
  // The first Down only drops the popup, on item 0. The next ones step through it and do stop on
  // the gray Save, item 1.
  Play("Down drops the lit entry's popup and walks it",
       {Open(Do::kOpenBar, 0, 0, {}), Press(Key::kDown, 0, {0}), Press(Key::kDown, 0, {1}),
        Press(Key::kDown, 0, {2}), Press(Key::kUp, 0, {1})});
  // File has four items, 0 to 3, so Up from 0 lands on 3 and Down from 3 on 0.
  Play("Up and Down go round",
       {Open(Do::kOpenDropped, 0, 0, {0}), Press(Key::kUp, 0, {3}), Press(Key::kDown, 0, {0})});
  Play("Return chooses and closes",
       {Open(Do::kOpenDropped, 0, 0, {0}), Press(Key::kReturn, -1, kClosed, 101)});
  Play("Space chooses as Return does",
       {Open(Do::kOpenDropped, 1, 1, {0}), Press(Key::kSpace, -1, kClosed, 201)});
  Play("a gray item is not chosen",
       {Open(Do::kOpenDropped, 0, 0, {0}), Press(Key::kDown, 0, {1}), Press(Key::kReturn, 0, {1})});
  Play("Right and Left walk the bar round, the popup kept dropped",
       {Open(Do::kOpenDropped, 0, 0, {0}), Press(Key::kRight, 1, {0}), Press(Key::kRight, 2, {0}),
        Press(Key::kRight, 0, {0}), Press(Key::kLeft, 2, {0})});
  // Entry -1 lights 2, the last of the three entries, and Left then moves to 1 without dropping
  // anything.
  Play("with no popup dropped the bar alone is walked; Return drops",
       {Open(Do::kOpenBar, -1, 2, {}), Press(Key::kLeft, 1, {}), Press(Key::kReturn, 1, {0})});
  // In {2, 0} the outer popup keeps Recent lit while the inner one starts at its first item. The
  // first Left only closes the inner popup; the second, with one popup left, walks the bar from
  // File round to Help.
  Play("Right opens a sub-popup, Left closes it",
       {Open(Do::kOpenDropped, 0, 0, {0}), Press(Key::kDown, 0, {1}), Press(Key::kDown, 0, {2}),
        Press(Key::kRight, 0, {2, 0}), Press(Key::kDown, 0, {2, 1}), Press(Key::kLeft, 0, {2}),
        Press(Key::kLeft, 2, {0})});
  Play("Return opens a sub-popup and chooses in it",
       {Open(Do::kOpenDropped, 0, 0, {0}), Press(Key::kUp, 0, {3}), Press(Key::kUp, 0, {2}),
        Press(Key::kReturn, 0, {2, 0}), Press(Key::kDown, 0, {2, 1}),
        Press(Key::kReturn, -1, kClosed, 112)});
  // Three presses undo three layers: {2, 0} becomes {2}, then a lit bar with no popup, then
  // closed.
  Play("Escape closes one popup at a time, then the bar",
       {Open(Do::kOpenDropped, 0, 0, {0}), Press(Key::kDown, 0, {1}), Press(Key::kDown, 0, {2}),
        Press(Key::kRight, 0, {2, 0}), Press(Key::kEscape, 0, {2}), Press(Key::kEscape, 0, {}),
        Press(Key::kEscape, -1, kClosed)});
  Play("F10 closes", {Open(Do::kOpenDropped, 1, 1, {0}), Press(Key::kF10, -1, kClosed)});
  Play("other keys do nothing", {Open(Do::kOpenDropped, 0, 0, {0}), Press(Key::kTab, 0, {0})});
}

TEST(MenuTracking, SystemMenuKeys) {
  // With no bar beneath the popup, a single Escape ends the menu, where a dropped bar popup needs
  // two.
  Play("Escape closes it at once", {System(), Press(Key::kEscape, -1, kClosed)});
  Play("there is no bar to walk",
       {System(), Press(Key::kRight, -1, {0}), Press(Key::kLeft, -1, {0})});
  Play("Return chooses a system command",
       {System(), Press(Key::kDown, -1, {1}), Press(Key::kReturn, -1, kClosed, -2)});
  Play("the gray Restore is not chosen", {System(), Press(Key::kReturn, -1, {0})});
}

TEST(MenuTracking, PointerSequences) {
  // ClickBar counts as a press that is still held, so the release on Exit chooses without another
  // press.
  Play("pressed on the bar, released on an item",
       {Open(Do::kClickBar, 0, 0, {0}), Pointer(Do::kMove, At(0, 3), 0, {3}),
        Pointer(Do::kUp, At(0, 3), -1, kClosed, 103)});
  Play("released on a gray item: nothing chosen, the menu stays",
       {Open(Do::kClickBar, 0, 0, {0}), Pointer(Do::kMove, At(0, 1), 0, {1}),
        Pointer(Do::kUp, At(0, 1), 0, {1})});
  // OpenBar leaves the button up, so the first release is ignored and does not even move the
  // highlight from 0. The press then lights item 3, and its release chooses 103.
  Play("a release without a press chooses nothing; a click does",
       {Open(Do::kOpenDropped, 0, 0, {0}), Pointer(Do::kUp, At(0, 3), 0, {0}),
        Pointer(Do::kDown, At(0, 3), 0, {3}), Pointer(Do::kUp, At(0, 3), -1, kClosed, 103)});
  Play("dragging along the bar follows the pointer",
       {Open(Do::kClickBar, 0, 0, {0}), Pointer(Do::kMove, Bar(1), 1, {0}),
        Pointer(Do::kMove, Bar(2), 2, {0}), Pointer(Do::kUp, At(0, 0), -1, kClosed, 301)});
  Play("moving along the bar with the button up leaves it",
       {Open(Do::kOpenDropped, 0, 0, {0}), Pointer(Do::kMove, Bar(1), 0, {0})});
  // Moving back to Open closes the sub-popup, and returning to Recent opens it afresh with its
  // highlight at 0 rather than at the 1 it had before.
  Play("resting on a sub-popup's entry opens it",
       {Open(Do::kClickBar, 0, 0, {0}), Pointer(Do::kMove, At(0, 2), 0, {2, 0}),
        Pointer(Do::kMove, At(1, 1), 0, {2, 1}), Pointer(Do::kMove, At(0, 0), 0, {0}),
        Pointer(Do::kMove, At(0, 2), 0, {2, 0}), Pointer(Do::kUp, At(1, 1), -1, kClosed, 112)});
  // Without a drag the press only lights Recent, giving {2}; the sub-popup appears with the
  // release.
  Play("a click on a sub-popup's entry opens it on release",
       {Open(Do::kOpenDropped, 0, 0, {0}), Pointer(Do::kDown, At(0, 2), 0, {2}),
        Pointer(Do::kUp, At(0, 2), 0, {2, 0})});
  // The release on File ends the first click and leaves the popup dropped. Only then does a new
  // press on the same entry count as the second click.
  Play("a second click on the open entry closes the menu",
       {Open(Do::kClickBar, 0, 0, {0}), Pointer(Do::kUp, Bar(0), 0, {0}),
        Pointer(Do::kDown, Bar(0), -1, kClosed)});
  Play("a click on another entry opens that one",
       {Open(Do::kClickBar, 0, 0, {0}), Pointer(Do::kUp, Bar(0), 0, {0}),
        Pointer(Do::kDown, Bar(1), 1, {0})});
  Play("a click on a lit bar without a popup drops it",
       {Open(Do::kOpenBar, 1, 1, {}), Pointer(Do::kDown, Bar(1), 1, {0})});
  Play("a click outside closes",
       {Open(Do::kClickBar, 0, 0, {0}), Pointer(Do::kDown, kOutside, -1, kClosed)});
  // The covered drag leaves File dropped although the pointer is over Edit, and the covered press
  // ends in a closed menu instead of opening Edit.
  Play("a bar under another window does not answer",
       {Open(Do::kClickBar, 0, 0, {0}), Covered(Do::kMove, Bar(1), 0, {0}),
        Covered(Do::kDown, Bar(1), -1, kClosed)});
  Play("the system menu: a click on an item chooses it",
       {System(), Pointer(Do::kDown, At(0, 3), -1, {3}),
        Pointer(Do::kUp, At(0, 3), -1, kClosed, -4)});
}

TEST(MenuTracking, DamageCoversWhatChanged) {
  const Menu menu = TestMenu();
  Window window;
  MenuTracking menus(kWidth, kHeight);
  EXPECT_TRUE(menus.TakeDamage().Empty());
  menus.OpenBar(&window, menu, kBar, 0, Drop::kNo);
  // Without a popup the damage is exactly the bar, no more.
  EXPECT_EQ(menus.TakeDamage(), kBar);
  menus.KeyDown(Key::kDown);
  const Rect frame = menus.popups().at(0).layout.frame;
  // Intersecting with the expected rectangle and getting it back whole proves that the damage
  // contains it, while still allowing a larger area.
  const Rect damage = menus.TakeDamage();
  // The popup and its shadow, two pixels right and down.
  EXPECT_EQ(damage.Intersect({frame.left, frame.top, frame.right + 2, frame.bottom + 2}),
            Rect({frame.left, frame.top, frame.right + 2, frame.bottom + 2}));
  menus.Close();
  EXPECT_EQ(menus.TakeDamage(), Rect({0, 0, kWidth, kHeight}));
  // Taking the damage also clears it, so a second call with nothing in between returns an empty
  // rectangle.
  EXPECT_TRUE(menus.TakeDamage().Empty());
}

TEST(MenuTracking, BarEntryAtFindsTheEntryUnderThePointer) {
  const Menu menu = TestMenu();
  const std::vector<Rect> rects =
      MenuBarItemRects(menu, {kBar.left, kBar.top, kBar.right, kBar.top + kMenuBarHeight});
  // Tries the first and the last pixel of each entry; the -1 is there because right and bottom are
  // exclusive.
  for (size_t i = 0; i < rects.size(); ++i) {
    EXPECT_EQ(MenuBarEntryAt(menu, kBar, {rects[i].left, rects[i].top}), static_cast<int>(i));
    EXPECT_EQ(MenuBarEntryAt(menu, kBar, {rects[i].right - 1, rects[i].bottom - 1}),
              static_cast<int>(i));
  }
  // The bar's bottom line and the gap between File/Edit and Help hold no entry.
  EXPECT_EQ(MenuBarEntryAt(menu, kBar, {rects[0].left, kBar.bottom - 1}), -1);
  // Halfway between the end of Edit and the start of Help, at row 25, well within the bar's
  // height, so only the column can cause the miss.
  EXPECT_EQ(MenuBarEntryAt(menu, kBar, {(rects[1].right + rects[2].left) / 2, kBar.top + 5}), -1);
  // Row 19, one above the bar's top.
  EXPECT_EQ(MenuBarEntryAt(menu, kBar, {rects[0].left, kBar.top - 1}), -1);
}

}  // namespace
}  // namespace zentavo
