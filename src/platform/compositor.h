#pragma once

#include <memory>
#include <vector>

#include "platform/button_tracking.h"
#include "platform/canvas.h"
#include "platform/geometry.h"
#include "platform/menu_tracking.h"
#include "platform/surface.h"
#include "platform/window.h"

namespace zentavo {

// What the screen shows besides the windows' own pixels: who has the focus,
// the held button, the open menus, and whether the screen is minimized.
struct CompositorView {
  const std::vector<std::unique_ptr<Window>>& stack;  // bottom to top
  const Window* focus_window;
  int focus_button;
  const ButtonTracking& buttons;
  const MenuTracking& menus;
  bool minimized;
  // The host hides a minimized screen, which then keeps its last picture.
  bool host_minimizes;
  Rect icon;  // where a minimized screen shows the program icon
};

// The screen of the desktop: the part of it that changed since the last
// compose, each window's paint into its own surface, and the compose of the
// windows bottom to top with their frames, buttons and the menus over them.
class Compositor {
 public:
  Compositor(int width, int height);

  const Surface& screen() const { return screen_; }
  Rect Bounds() const { return screen_.Bounds(); }

  // Marks screen_rect (clipped to the screen) as changed.
  void Damage(Rect screen_rect);
  // Whether w has an invalid part to paint.
  static bool NeedsPaint(const Window& w);
  // Paints w's invalid part into its surface (erased first where asked)
  // and marks it changed on the screen.
  void Paint(Window& w);
  // Composes what changed and returns it (empty when nothing did); the
  // menus' own damage is to be marked first.
  Rect Compose(const CompositorView& view);

 private:
  void ComposeWindows(Canvas& canvas, const CompositorView& view, Rect damage);
  void PaintFrame(Canvas& canvas, const CompositorView& view, const Window& w) const;
  void PaintButtons(Canvas& canvas, const CompositorView& view, const Window& w) const;
  void PaintMenus(Canvas& canvas, const CompositorView& view) const;

  Surface screen_;
  Rect damage_;
};

}  // namespace zentavo
