#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/menu.h"
#include "platform/surface.h"

namespace zentavo {

class Desktop;
class Window;

enum class FrameStyle {
  kMain,    // caption, system menu box and minimize box
  kPopup,   // caption only
  kDialog,  // dialog frame, caption and system menu box
};

struct ButtonLayout {
  int id = 0;
  std::string label;
  Rect rect;  // client coordinates

  // A button at (x, y) of size w x h, as window layouts give them.
  static ButtonLayout At(int id, std::string label, int x, int y, int w, int h) {
    return {id, std::move(label), Rect::FromSize(x, y, w, h)};
  }
};

struct WindowLayout {
  Window* owner = nullptr;
  std::string title;
  FrameStyle style = FrameStyle::kPopup;
  Rect frame;  // screen coordinates of the whole window, borders included
  Menu menu;
  std::vector<ButtonLayout> buttons;  // in order of creation
  const Bitmap* icon = nullptr;       // shown when minimized
};

// What a window of the system supplies: its paint and its handlers.
class WindowClient {
 public:
  virtual ~WindowClient() = default;
  // Draws the client area; the canvas is clipped to the invalid region.
  virtual void Paint(Canvas& canvas) = 0;
  // A button press, a menu command or a sent command that reached this window.
  virtual void Command(int id) = 0;
  virtual void LeftButtonDown(Point client) { (void)client; }
  // A key that the desktop leaves unused, while this window has the focus:
  // keys the desktop has no use for, and Space or Return when no button has
  // the focus.
  virtual void KeyDown(Key key) { (void)key; }
  // Asked before a close request ends the program: false keeps every window
  // open, and the window then asks the user what to do with what it holds.
  virtual bool AllowClose() { return true; }
  // What the client area shows, in words: the selection and the figures,
  // as Ctrl+C copies them. Empty for a window that shows none.
  virtual std::string ShownText() const { return {}; }
};

struct Button {
  ButtonLayout layout;
};

// A top-level window on the desktop. The desktop owns it; the system holds
// plain pointers, valid until the window is closed.
class Window {
 public:
  const std::string& title() const { return title_; }
  Window* owner() const { return owner_; }
  FrameStyle style() const { return style_; }
  Rect frame() const { return frame_; }
  // Client area in screen coordinates.
  Rect client_rect() const;
  int client_width() const { return client_.width(); }
  int client_height() const { return client_.height(); }
  const Menu& menu() const { return menu_; }
  Menu& menu() { return menu_; }
  const std::vector<Button>& buttons() const { return buttons_; }
  const Button* FindButton(int id) const;
  WindowClient* client() const { return client_object_.get(); }
  const Surface& client_surface() const { return client_; }
  Surface& client_surface() { return client_; }
  bool closed() const { return closed_; }
  bool visible() const { return visible_; }
  const Bitmap* icon() const { return icon_; }

 private:
  friend class Desktop;
  friend class Compositor;

  std::string title_;
  Window* owner_ = nullptr;
  FrameStyle style_ = FrameStyle::kPopup;
  Rect frame_;
  Menu menu_;
  std::vector<Button> buttons_;
  std::vector<std::string> texts_;  // a dialog's static texts, for describing it
  const Bitmap* icon_ = nullptr;
  std::unique_ptr<WindowClient> client_object_;
  Surface client_;
  Rect invalid_;        // client coordinates; empty when nothing to paint
  bool erase_ = false;  // fill the invalid region light grey before paint
  bool closed_ = false;
  bool visible_ = true;
  bool modal_ = false;
  // The button that had the focus when the window stopped being active.
  int left_focus_button_ = 0;
};

}  // namespace zentavo
