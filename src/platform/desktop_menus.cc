// Menu bars, popups and the system menu: opening, tracking with the mouse
// and the keyboard, and choosing.
#include "platform/desktop.h"
#include "platform/desktop_internal.h"
#include "platform/style_painter.h"

namespace zentavo {

using namespace internal;

bool Desktop::BarHit(Point p, Window** window, int* index) const {
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
    Window* w = it->get();
    if (!w->visible_ || !w->frame_.Contains(p)) continue;
    Rect bar = MenuBarRect(*w);
    if (!bar.Contains(p)) return false;
    std::vector<Rect> rects =
        MenuBarItemRects(w->menu_, {bar.left, bar.top, bar.right, bar.top + kMenuBarHeight});
    for (size_t i = 0; i < rects.size(); ++i) {
      if (rects[i].Contains(p)) {
        *window = w;
        *index = static_cast<int>(i);
        return true;
      }
    }
    return false;
  }
  return false;
}

void Desktop::OpenMenuBar(Window* w, int bar_index, bool drop) {
  if (!IsOpen(w) || w->menu_.Empty()) return;
  int count = static_cast<int>(w->menu_.popups.size());
  bar_index = ((bar_index % count) + count) % count;
  CloseMenus();
  menu_ = std::make_unique<MenuTracking>();
  menu_->window = w;
  menu_->bar_index = bar_index;
  DamageScreen(MenuBarRect(*w));
  if (drop) {
    Rect bar = MenuBarRect(*w);
    Rect item = MenuBarItemRects(
        w->menu_, {bar.left, bar.top, bar.right, bar.top + kMenuBarHeight})[bar_index];
    DropPopup(&w->menu_.popups[bar_index].items, {item.left, item.bottom});
  }
}

void Desktop::OpenSystemMenu(Window* w) {
  CloseMenus();
  menu_ = std::make_unique<MenuTracking>();
  menu_->window = w;
  menu_->system = true;
  auto item = [](const char* text, int command, bool grayed) {
    MenuItem m;
    m.text = text;
    m.command = command;
    m.grayed = grayed;
    return m;
  };
  bool main = w->style_ == FrameStyle::kMain;
  menu_->system_items = {item("Restore", kSysRestore, !minimized_), item("Move", kSysMove, false),
                         item("Minimize", kSysMinimize, !main || minimized_),
                         item("Close", kSysClose, false)};
  Rect box = style::SystemMenuBox(CaptionRect(*w));
  DropPopup(&menu_->system_items, {box.left, box.bottom});
}

void Desktop::DropPopup(const std::vector<MenuItem>* items, Point origin) {
  MenuTracking::Level level;
  level.items = items;
  level.layout = LayoutPopup(*items, origin, width_, height_);
  level.highlighted = items->empty() ? -1 : 0;
  Rect f = level.layout.frame;
  DamageScreen({f.left, f.top, f.right + 2, f.bottom + 2});
  menu_->levels.push_back(std::move(level));
}

void Desktop::CloseMenus() {
  if (!menu_) return;
  // Menus float over every window and keep no pixels of their own: the
  // screen under them is composed afresh.
  DamageScreen(screen_.Bounds());
  menu_.reset();
}

bool Desktop::MenuMouseDown(Point p) {
  menu_->pointer_pressed = true;
  for (size_t level = menu_->levels.size(); level-- > 0;) {
    const PopupLayout& layout = menu_->levels[level].layout;
    if (!layout.frame.Contains(p)) continue;
    menu_->levels.resize(level + 1);
    for (size_t i = 0; i < layout.item_rects.size(); ++i) {
      if (layout.item_rects[i].Contains(p)) {
        menu_->levels[level].highlighted = static_cast<int>(i);
        DamageScreen(screen_.Bounds());
      }
    }
    return true;
  }
  Window* w = nullptr;
  int index = -1;
  if (!menu_->system && BarHit(p, &w, &index) && w == menu_->window) {
    if (index == menu_->bar_index && !menu_->levels.empty()) {
      return false;  // a second click on the open entry closes the menu
    }
    OpenMenuBar(w, index, true);
    menu_->pointer_pressed = true;
    return true;
  }
  return false;
}

void Desktop::MenuMouseUp(Point p) {
  bool was_pressed = menu_->pointer_pressed;
  menu_->pointer_pressed = false;
  for (size_t level = menu_->levels.size(); level-- > 0;) {
    const PopupLayout& layout = menu_->levels[level].layout;
    if (!layout.frame.Contains(p)) continue;
    for (size_t i = 0; i < layout.item_rects.size(); ++i) {
      if (layout.item_rects[i].Contains(p)) {
        if (was_pressed) ActivateMenuEntry(level, static_cast<int>(i));
        return;
      }
    }
    return;
  }
}

void Desktop::MenuMouseMove(Point p) {
  for (size_t level = menu_->levels.size(); level-- > 0;) {
    const PopupLayout& layout = menu_->levels[level].layout;
    if (!layout.frame.Contains(p)) continue;
    for (size_t i = 0; i < layout.item_rects.size(); ++i) {
      if (!layout.item_rects[i].Contains(p)) continue;
      auto& lvl = menu_->levels[level];
      if (lvl.highlighted == static_cast<int>(i) && menu_->levels.size() > level + 1) return;
      lvl.highlighted = static_cast<int>(i);
      menu_->levels.resize(level + 1);
      const MenuItem& item = (*lvl.items)[i];
      // A sub-popup opens as soon as the pointer rests on its entry.
      if (item.IsPopup()) {
        Rect r = lvl.layout.item_rects[i];
        DropPopup(&item.items, {r.right, r.top - 1});
      }
      DamageScreen(screen_.Bounds());
      return;
    }
    return;
  }
  if (!menu_->pointer_pressed || menu_->system) return;
  Window* w = nullptr;
  int index = -1;
  if (BarHit(p, &w, &index) && w == menu_->window && index != menu_->bar_index) {
    OpenMenuBar(w, index, true);
    menu_->pointer_pressed = true;
  }
}

void Desktop::ActivateMenuEntry(size_t level, int index) {
  auto& lvl = menu_->levels[level];
  if (index < 0 || index >= static_cast<int>(lvl.items->size())) return;
  const MenuItem& item = (*lvl.items)[index];
  if (item.IsPopup()) {
    menu_->levels.resize(level + 1);
    lvl.highlighted = index;
    Rect r = lvl.layout.item_rects[index];
    DropPopup(&item.items, {r.right, r.top - 1});
    menu_->levels.back().highlighted = 0;
    return;
  }
  if (item.grayed) return;
  Window* w = menu_->window;
  bool system = menu_->system;
  int command = item.command;
  CloseMenus();
  if (system) {
    RunSystemCommand(w, command);
  } else {
    SendCommand(w, command);
  }
}

bool Desktop::MenuKey(Key key) {
  MenuTracking& m = *menu_;
  int bar_count = m.system ? 0 : static_cast<int>(m.window->menu_.popups.size());
  switch (key) {
    case Key::kEscape:
      if (m.levels.size() > 1 || (m.levels.size() == 1 && !m.system)) {
        m.levels.pop_back();
        DamageScreen(screen_.Bounds());
      } else {
        CloseMenus();
      }
      return true;
    case Key::kLeft:
    case Key::kRight: {
      bool right = key == Key::kRight;
      if (!m.levels.empty()) {
        auto& inner = m.levels.back();
        if (right && inner.highlighted >= 0 && (*inner.items)[inner.highlighted].IsPopup()) {
          ActivateMenuEntry(m.levels.size() - 1, inner.highlighted);
          DamageScreen(screen_.Bounds());
          return true;
        }
        if (!right && m.levels.size() > 1) {
          m.levels.pop_back();
          DamageScreen(screen_.Bounds());
          return true;
        }
      }
      if (bar_count > 0) {
        bool dropped = !m.levels.empty();
        OpenMenuBar(m.window, m.bar_index + (right ? 1 : -1), dropped);
      }
      return true;
    }
    case Key::kUp:
    case Key::kDown: {
      if (m.levels.empty()) {
        if (bar_count > 0) OpenMenuBar(m.window, m.bar_index, true);
        return true;
      }
      auto& inner = m.levels.back();
      int n = static_cast<int>(inner.items->size());
      if (n == 0) return true;
      int step = key == Key::kDown ? 1 : -1;
      inner.highlighted = ((inner.highlighted + step) % n + n) % n;
      DamageScreen(screen_.Bounds());
      return true;
    }
    case Key::kReturn:
    case Key::kSpace:
      if (m.levels.empty()) {
        if (bar_count > 0) OpenMenuBar(m.window, m.bar_index, true);
        return true;
      }
      ActivateMenuEntry(m.levels.size() - 1, m.levels.back().highlighted);
      if (menu_) DamageScreen(screen_.Bounds());
      return true;
    case Key::kF10: CloseMenus(); return true;
    default: return false;
  }
}

void Desktop::PaintMenus(Canvas& canvas) const {
  if (!menu_) return;
  for (const auto& level : menu_->levels) {
    style::PaintPopup(canvas, level.layout.frame, *level.items, level.layout.item_rects,
                      level.highlighted);
  }
}

}  // namespace zentavo
