#pragma once

#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/menu.h"
#include "platform/menu_layout.h"

namespace zentavo {

class Window;

enum class Drop { kNo, kYes };

// The menu-bar entry of menu at p, the bar standing at bar; -1 when none.
int MenuBarEntryAt(const Menu& menu, Rect bar, Point p);

// The open menu of one window: its lit menu-bar entry, its popups and
// sub-popups with their lit items, followed with the pointer and the
// keyboard. The desktop opens it, composes what it marks damaged and carries
// out what is chosen; the window is only named, never looked into.
class MenuTracking {
 public:
  // A command chosen from the menu, which is closed by then.
  struct Choice {
    Window* window;
    bool system;  // from the system menu rather than the menu bar
    int command;
  };
  struct Popup {
    const std::vector<MenuItem>* items = nullptr;
    PopupLayout layout;
    int highlighted = -1;
  };

  MenuTracking(int screen_width, int screen_height);
  MenuTracking(const MenuTracking&) = delete;
  MenuTracking& operator=(const MenuTracking&) = delete;

  // Lights entry bar_index (counted round) of window's menu, whose bar
  // stands at bar, and with Drop::kYes opens its popup.
  void OpenBar(Window* window, const Menu& menu, Rect bar, int bar_index, Drop drop);
  // The pointer went down on a bar entry: its popup opens and follows the
  // pointer until it is released.
  void ClickBar(Window* window, const Menu& menu, Rect bar, int bar_index);
  // Opens window's system menu, its popup's corner at origin.
  void OpenSystem(Window* window, std::vector<MenuItem> items, Point origin);
  void Close();

  bool open() const { return window_ != nullptr; }
  // The window whose menu is open; null when none is.
  Window* window() const { return window_; }
  // The lit menu-bar entry of window; -1 when none is.
  int LitBarEntry(const Window* window) const;
  // The open popups, outermost first.
  const std::vector<Popup>& popups() const { return popups_; }

  // Input while open. bar_in_view: the menu's window is the one on top at
  // p, so its menu bar answers there.
  // False when the click falls outside the menu, which should close.
  bool MouseDown(Point p, bool bar_in_view);
  std::optional<Choice> MouseUp(Point p);
  void MouseMove(Point p, bool bar_in_view);
  // Arrows, Return, Space, Escape and F10; other keys do nothing.
  std::optional<Choice> KeyDown(Key key);

  // The part of the screen to compose again since the last call.
  Rect TakeDamage();

 private:
  void DropPopup(const std::vector<MenuItem>* items, Point origin);
  // Opens or chooses entry index of popup level.
  std::optional<Choice> ActivateEntry(size_t level, int index);
  void EscapeKey();
  void SideKey(Key key);
  void UpDownKey(Key key);
  std::optional<Choice> ReturnKey();
  int BarCount() const;
  void DamageAll() { damage_ = damage_.Union(screen_); }

  Rect screen_;
  Window* window_ = nullptr;
  const Menu* menu_ = nullptr;  // null for the system menu
  Rect bar_;
  int bar_index_ = -1;
  std::vector<Popup> popups_;
  std::vector<MenuItem> system_items_;
  bool pointer_pressed_ = false;
  Rect damage_;
};

}  // namespace zentavo
