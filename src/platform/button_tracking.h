#pragma once

#include "platform/geometry.h"

namespace zentavo {

class Window;

// The classic push button held with the pointer: pressed on mouse-down,
// shown pressed while the pointer stays inside, fired by a release inside.
// It knows which button is held and how it looks; the desktop gives the
// button's place on the screen, repaints it and delivers the command.
class ButtonTracking {
 public:
  // The pointer went down on button id of window.
  void Press(Window* window, int id);
  // The held button's window; null while none is held.
  Window* window() const { return window_; }
  int id() const { return id_; }
  bool ShownPressed(const Window* window, int id) const;
  // The pointer moved to p, the held button standing at rect: true when its
  // look changed.
  bool Move(Point p, Rect rect);
  // The pointer went up at p, the held button standing at rect: true when
  // the button fires. Nothing is held afterwards.
  bool Release(Point p, Rect rect);
  // Lets go without firing, as when the button's window closes.
  void Forget();

 private:
  Window* window_ = nullptr;
  int id_ = 0;
  bool inside_ = false;
};

}  // namespace zentavo
