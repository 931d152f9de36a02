/*
 * Keeps an open menu as a stack of popups, outermost first, and turns pointer and key input into
 * pushes, pops and at last a chosen command. A null window_ means closed; with a window set, a
 * null menu_ means the system menu. Popups point at items held by the window's Menu or by
 * system_items_, so those must stay in place until Close. Changes on screen gather in damage_
 * until TakeDamage hands them over.
 */
#include <utility>

#include "platform/menu_tracking.h"

namespace zentavo {

namespace {

// The entries stand in the bar's upper part, above its bottom line.
Rect EntryRow(Rect bar) { return {bar.left, bar.top, bar.right, bar.top + kMenuBarHeight}; }

}  // namespace

int MenuBarEntryAt(const Menu& menu, Rect bar, Point p) {
  if (!bar.Contains(p)) return -1;
  std::vector<Rect> rects = MenuBarItemRects(menu, EntryRow(bar));
  for (size_t i = 0; i < rects.size(); ++i)
    if (rects[i].Contains(p)) return static_cast<int>(i);
  return -1;
}

MenuTracking::MenuTracking(int screen_width, int screen_height)
    : screen_{0, 0, screen_width, screen_height} {}

void MenuTracking::OpenBar(Window* window, const Menu& menu, Rect bar, int bar_index, Drop drop) {
  int count = static_cast<int>(menu.popups.size());
  // Counts round in both directions: with 5 entries, -1 gives 4 and 5 gives 0. The menu needs at
  // least one entry, since count divides here; the key handlers check BarCount first.
  bar_index = ((bar_index % count) + count) % count;
  Close();
  window_ = window;
  menu_ = &menu;
  bar_ = bar;
  bar_index_ = bar_index;
  damage_ = damage_.Union(bar);
  if (drop == Drop::kYes) {
    Rect item = MenuBarItemRects(menu, EntryRow(bar))[bar_index];
    DropPopup(&menu.popups[bar_index].items, {item.left, item.bottom});
  }
}

void MenuTracking::ClickBar(Window* window, const Menu& menu, Rect bar, int bar_index) {
  OpenBar(window, menu, bar, bar_index, Drop::kYes);
  // Set after OpenBar, whose Close clears the flag when a menu was already open.
  pointer_pressed_ = true;
}

void MenuTracking::OpenSystem(Window* window, std::vector<MenuItem> items, Point origin) {
  Close();
  window_ = window;
  // Stored after Close, which empties system_items_, and before DropPopup, which keeps a pointer
  // to it.
  system_items_ = std::move(items);
  DropPopup(&system_items_, origin);
}

void MenuTracking::Close() {
  if (!open()) return;
  // Menus float over every window and keep no pixels of their own: the
  // screen under them is composed afresh.
  DamageAll();
  window_ = nullptr;
  menu_ = nullptr;
  bar_ = {};
  bar_index_ = -1;
  popups_.clear();
  system_items_.clear();
  pointer_pressed_ = false;
}

int MenuTracking::LitBarEntry(const Window* window) const {
  // The system menu lights no bar entry, even for its own window.
  return window == window_ && menu_ ? bar_index_ : -1;
}

Rect MenuTracking::TakeDamage() {
  Rect damage = damage_;
  damage_ = {};
  return damage;
}

void MenuTracking::DropPopup(const std::vector<MenuItem>* items, Point origin) {
  Popup popup;
  popup.items = items;
  popup.layout = LayoutPopup(*items, origin, screen_.Width(), screen_.Height());
  popup.highlighted = items->empty() ? -1 : 0;
  Rect f = popup.layout.frame;
  damage_ = damage_.Union({f.left, f.top, f.right + 2, f.bottom + 2});  // with its shadow
  popups_.push_back(std::move(popup));
}

bool MenuTracking::MouseDown(Point p, bool bar_in_view) {
  pointer_pressed_ = true;
  // Innermost first, so that where popups overlap the one opened last gets the click.
  for (size_t level = popups_.size(); level-- > 0;) {
    const PopupLayout& layout = popups_[level].layout;
    if (!layout.frame.Contains(p)) continue;
    // Closes the popups deeper than the one clicked. Shrinking moves no element, so layout stays
    // valid.
    popups_.resize(level + 1);
    for (size_t i = 0; i < layout.item_rects.size(); ++i) {
      if (layout.item_rects[i].Contains(p)) {
        popups_[level].highlighted = static_cast<int>(i);
        DamageAll();
      }
    }
    // A press on the frame beside the items still counts as inside and keeps the menu open.
    return true;
  }
  if (!menu_ || !bar_in_view) return false;
  int index = MenuBarEntryAt(*menu_, bar_, p);
  if (index < 0) return false;
  if (index == bar_index_ && !popups_.empty()) {
    return false;  // a second click on the open entry closes the menu
  }
  ClickBar(window_, *menu_, bar_, index);
  return true;
}

std::optional<MenuTracking::Choice> MenuTracking::MouseUp(Point p) {
  bool was_pressed = pointer_pressed_;
  pointer_pressed_ = false;
  for (size_t level = popups_.size(); level-- > 0;) {
    const PopupLayout& layout = popups_[level].layout;
    if (!layout.frame.Contains(p)) continue;
    for (size_t i = 0; i < layout.item_rects.size(); ++i) {
      // A release chooses only when a press came before it while this menu was followed.
      if (layout.item_rects[i].Contains(p) && was_pressed) {
        return ActivateEntry(level, static_cast<int>(i));
      }
    }
    return std::nullopt;
  }
  // Released outside the popups, as on the bar entry just clicked, the pointer chooses nothing and
  // the menu stays open.
  return std::nullopt;
}

void MenuTracking::MouseMove(Point p, bool bar_in_view) {
  for (size_t level = popups_.size(); level-- > 0;) {
    const PopupLayout& layout = popups_[level].layout;
    if (!layout.frame.Contains(p)) continue;
    for (size_t i = 0; i < layout.item_rects.size(); ++i) {
      if (!layout.item_rects[i].Contains(p)) continue;
      Popup& popup = popups_[level];
      // The entry is lit and its sub-popup already open: returning here keeps small movements from
      // closing and reopening it, along with anything opened deeper.
      if (popup.highlighted == static_cast<int>(i) && popups_.size() > level + 1) return;
      popup.highlighted = static_cast<int>(i);
      popups_.resize(level + 1);
      const MenuItem& item = (*popup.items)[i];
      // A sub-popup opens as soon as the pointer rests on its entry.
      if (item.IsPopup()) {
        // A copy, because DropPopup grows popups_ and may move its elements; popup must not be
        // used after that call. item lives in the menu's own data and is not affected.
        Rect r = popup.layout.item_rects[i];
        DropPopup(&item.items, {r.right, r.top - 1});
      }
      DamageAll();
      return;
    }
    return;
  }
  // With the button held, sliding along the bar opens each entry passed; without it, hovering over
  // the bar changes nothing.
  if (!pointer_pressed_ || !menu_ || !bar_in_view) return;
  int index = MenuBarEntryAt(*menu_, bar_, p);
  if (index >= 0 && index != bar_index_) ClickBar(window_, *menu_, bar_, index);
}

std::optional<MenuTracking::Choice> MenuTracking::ActivateEntry(size_t level, int index) {
  Popup& popup = popups_[level];
  // Also catches the -1 that DropPopup gives an empty popup.
  if (index < 0 || index >= static_cast<int>(popup.items->size())) return std::nullopt;
  const MenuItem& item = (*popup.items)[index];
  if (item.IsPopup()) {
    // Drops deeper popups first, so an already open sub-popup is replaced rather than stacked
    // twice.
    popups_.resize(level + 1);
    popup.highlighted = index;
    Rect r = popup.layout.item_rects[index];
    DropPopup(&item.items, {r.right, r.top - 1});
    popups_.back().highlighted = 0;
    return std::nullopt;
  }
  // A grayed item chooses nothing and leaves the menu open.
  if (item.grayed) return std::nullopt;
  // Taken before Close, which resets window_ and menu_ and clears the system items that item may
  // belong to.
  const Choice choice{window_, menu_ == nullptr, item.command};
  Close();
  return choice;
}

int MenuTracking::BarCount() const { return menu_ ? static_cast<int>(menu_->popups.size()) : 0; }

std::optional<MenuTracking::Choice> MenuTracking::KeyDown(Key key) {
  switch (key) {
    case Key::kEscape: EscapeKey(); break;
    case Key::kLeft:
    case Key::kRight: SideKey(key); break;
    case Key::kUp:
    case Key::kDown: UpDownKey(key); break;
    case Key::kReturn:
    case Key::kSpace: return ReturnKey();
    case Key::kF10: Close(); break;
    default: break;
  }
  return std::nullopt;
}

// Escape closes the innermost popup; the last one of the system menu takes
// the menu with it, while the menu bar stays lit.
void MenuTracking::EscapeKey() {
  // With a menu bar, the first Escape on a lone popup leaves just the lit entry; the next finds no
  // popup and closes the menu.
  if (popups_.size() > 1 || (popups_.size() == 1 && menu_)) {
    popups_.pop_back();
    DamageAll();
  } else {
    Close();
  }
}

// Right opens a lit sub-popup, Left closes one; otherwise both walk the bar.
void MenuTracking::SideKey(Key key) {
  const bool right = key == Key::kRight;
  if (!popups_.empty()) {
    Popup& inner = popups_.back();
    if (right && inner.highlighted >= 0 && (*inner.items)[inner.highlighted].IsPopup()) {
      ActivateEntry(popups_.size() - 1, inner.highlighted);
      DamageAll();
      return;
    }
    if (!right && popups_.size() > 1) {
      popups_.pop_back();
      DamageAll();
      return;
    }
  }
  if (BarCount() > 0) {
    // Walking the bar keeps its state: a dropped popup gives way to the neighbour's, a merely lit
    // entry to a lit one.
    const Drop drop = popups_.empty() ? Drop::kNo : Drop::kYes;
    OpenBar(window_, *menu_, bar_, bar_index_ + (right ? 1 : -1), drop);
  }
}

void MenuTracking::UpDownKey(Key key) {
  if (popups_.empty()) {
    if (BarCount() > 0) OpenBar(window_, *menu_, bar_, bar_index_, Drop::kYes);
    return;
  }
  Popup& inner = popups_.back();
  int n = static_cast<int>(inner.items->size());
  if (n == 0) return;
  int step = key == Key::kDown ? 1 : -1;
  // Wraps at both ends: with 5 items, Up from 0 gives 4 and Down from 4 gives 0. Grayed items are
  // lit like the others.
  inner.highlighted = ((inner.highlighted + step) % n + n) % n;
  DamageAll();
}

std::optional<MenuTracking::Choice> MenuTracking::ReturnKey() {
  if (popups_.empty()) {
    if (BarCount() > 0) OpenBar(window_, *menu_, bar_, bar_index_, Drop::kYes);
    return std::nullopt;
  }
  std::optional<Choice> choice = ActivateEntry(popups_.size() - 1, popups_.back().highlighted);
  // After a choice the menu is closed, and Close has already marked the screen.
  if (open()) DamageAll();
  return choice;
}

}  // namespace zentavo
