// The desktop in words: what Describe reports of the window in front.
#include "platform/desktop.h"

namespace zentavo {

ScreenDescription Desktop::Describe() const {
  ScreenDescription d;
  for (const auto& w : stack_) d.windows.push_back(w->title_);
  d.minimized = minimized_;
  const Window* w = IsOpen(focus_window_) ? focus_window_ : TopWindow();
  if (!w) return d;
  d.title = w->title_;
  const bool enabled = AcceptsInput(w);
  for (const Button& b : w->buttons_) {
    d.buttons.push_back(
        {b.layout.id, b.layout.label, enabled, w == focus_window_ && b.layout.id == focus_button_});
  }
  d.menu = w->menu_.popups;
  d.texts = w->texts_;
  return d;
}

}  // namespace zentavo
