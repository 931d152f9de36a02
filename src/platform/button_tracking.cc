/*
 * Holds one pressed button as a window, an id and an inside flag; with a null window Move, Release
 * and ShownPressed all answer false.
 */
#include "platform/button_tracking.h"

namespace zentavo {

void ButtonTracking::Press(Window* window, int id) {
  window_ = window;
  id_ = id;
  inside_ = true;
}

bool ButtonTracking::ShownPressed(const Window* window, int id) const {
  return window_ != nullptr && window == window_ && id == id_ && inside_;
}

bool ButtonTracking::Move(Point p, Rect rect) {
  if (window_ == nullptr || rect.Contains(p) == inside_) return false;
  inside_ = !inside_;
  return true;
}

bool ButtonTracking::Release(Point p, Rect rect) {
  const bool fires = window_ != nullptr && rect.Contains(p);
  // Forget clears window_, so the answer is taken first.
  Forget();
  return fires;
}

void ButtonTracking::Forget() {
  window_ = nullptr;
  id_ = 0;
  inside_ = false;
}

}  // namespace zentavo
