/*
 * Builds the screen picture from the windows' own surfaces in two stages. Paint lets a window's
 * client draw its invalid part into that window's surface and marks the area as screen damage;
 * Compose then takes the gathered damage, redraws only that area from surfaces, frames, buttons
 * and menus, and returns it. The stages meet in damage_, so painting must come before composing
 * for a change to show in the same pass. The stack runs bottom to top, and later drawing covers
 * earlier.
 */
#include "platform/compositor.h"

#include "platform/desktop_internal.h"
#include "platform/style_painter.h"

namespace zentavo {

using internal::CaptionRect;
using internal::kDialogBorder;
using internal::MenuBarRect;

// The whole screen starts out damaged, so the first Compose covers all of it. damage_ reads
// screen_.Bounds(), which works because the class declares screen_ first.
Compositor::Compositor(int width, int height)
    : screen_(width, height, style::kDesktopColor), damage_(screen_.Bounds()) {}

void Compositor::Damage(Rect r) { damage_ = damage_.Union(r.Intersect(screen_.Bounds())); }

bool Compositor::NeedsPaint(const Window& w) {
  return w.visible_ && !w.invalid_.Empty() && w.client_object_;
}

void Compositor::Paint(Window& w) {
  Rect region = w.invalid_;
  bool erase = w.erase_;
  // Cleared before the client paints, so that a part it invalidates while painting is kept for a
  // later round instead of being wiped here.
  w.invalid_ = {};
  w.erase_ = false;
  if (erase) w.client_.Fill(region, colors::kLightGrey);
  Canvas canvas(w.client_, region);
  w.client_object_->Paint(canvas);
  Rect client = w.client_rect();
  Damage(region.Offset(client.left, client.top));
}

Rect Compositor::Compose(const CompositorView& view) {
  Rect damage = damage_;
  damage_ = {};
  if (damage.Empty()) return damage;
  // The host shows nothing of a minimized screen; it keeps its last
  // picture, for the host's own previews.
  if (view.minimized && view.host_minimizes) return damage;
  Canvas canvas(screen_, damage);
  if (view.minimized) {
    canvas.FillRect(damage, style::kDesktopColor);
    const Window* main = view.stack.empty() ? nullptr : view.stack.front().get();
    // The loop runs to the end, so the topmost window without an owner wins; the bottom window
    // serves only when every window has an owner.
    for (const auto& w : view.stack)
      if (!w->owner_) main = w.get();
    if (main) style::PaintDesktopIcon(canvas, view.icon, main->icon_, main->title_);
    return damage;
  }
  ComposeWindows(canvas, view, damage);
  return damage;
}

void Compositor::ComposeWindows(Canvas& canvas, const CompositorView& view, Rect damage) {
  const auto& stack = view.stack;
  // Nothing under the topmost window that covers the whole damage shows:
  // composing starts there, and the desktop shows only when none covers it.
  size_t first = 0;
  bool covered = false;
  for (size_t i = stack.size(); i-- > 0 && !covered;) {
    covered = stack[i]->visible_ && stack[i]->frame_.Intersect(damage) == damage;
    if (covered) first = i;
  }
  if (!covered) canvas.FillRect(damage, style::kDesktopColor);
  for (size_t i = first; i < stack.size(); ++i) {
    const auto& w = stack[i];
    if (!w->visible_ || w->frame_.Intersect(damage).Empty()) continue;
    PaintFrame(canvas, view, *w);
    Rect client = w->client_rect();
    Rect visible = client.Intersect(damage);
    if (!visible.Empty()) {
      // The source is in the surface's own coordinates: with client.left 100 and visible.left 130,
      // copying starts at column 30.
      screen_.Blit(w->client_, visible.Offset(-client.left, -client.top),
                   {visible.left, visible.top});
    }
    PaintButtons(canvas, view, *w);
  }
  PaintMenus(canvas, view);
}

void Compositor::PaintFrame(Canvas& canvas, const CompositorView& view, const Window& w) const {
  bool active = &w == view.focus_window;
  if (w.style_ == FrameStyle::kDialog) {
    style::PaintDialogBorder(canvas, w.frame_, kDialogBorder, active);
  } else {
    style::PaintBorder(canvas, w.frame_);
  }
  style::CaptionBoxes boxes;
  boxes.system_menu = w.style_ != FrameStyle::kPopup;
  boxes.minimize = w.style_ == FrameStyle::kMain;
  style::PaintCaption(canvas, CaptionRect(w), w.title_, active, boxes);
  if (!w.menu_.Empty()) {
    style::PaintMenuBar(canvas, MenuBarRect(w), w.menu_, view.menus.LitBarEntry(&w));
  }
}

void Compositor::PaintButtons(Canvas& canvas, const CompositorView& view, const Window& w) const {
  Rect client = w.client_rect();
  // Cutting the clip to the client area keeps a button that reaches past it from drawing over the
  // frame.
  Canvas inside(canvas.surface(), canvas.clip().Intersect(client));
  for (const Button& b : w.buttons_) {
    Rect r = b.layout.rect.Offset(client.left, client.top);
    if (r.Intersect(inside.clip()).Empty()) continue;
    bool focused = &w == view.focus_window && view.focus_button == b.layout.id;
    style::PaintPushButton(inside, r, b.layout.label, view.buttons.ShownPressed(&w, b.layout.id),
                           focused);
  }
}

void Compositor::PaintMenus(Canvas& canvas, const CompositorView& view) const {
  for (const MenuTracking::Popup& popup : view.menus.popups()) {
    style::PaintPopup(canvas, popup.layout.frame, *popup.items, popup.layout.item_rects,
                      popup.highlighted);
  }
}

}  // namespace zentavo
