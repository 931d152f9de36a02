// How the desktop answers the mouse and the keyboard.
#include <algorithm>

#include "platform/desktop.h"
#include "platform/desktop_internal.h"
#include "platform/dialog_template.h"
#include "platform/style_painter.h"

namespace zentavo {

using namespace internal;

namespace {

// Moves p to the nearest pixel on the screen. The limits are width - 1 and height - 1 because
// right and bottom edges are excluded: on 640 x 480, (700, -5) becomes (639, 0).
Point ClampToScreen(Point p, int width, int height) {
  return {std::clamp(p.x, 0, width - 1), std::clamp(p.y, 0, height - 1)};
}

}  // namespace

// Whoever has the strongest claim takes the press: an open menu, then the minimized state, then
// the window under the pointer. Each path ends in EndOfEvent.
void Desktop::MouseDown(Point p, MouseButton button) {
  // A click between pressing and releasing Alt means Alt was not used alone, so its release must
  // not light the menu bar.
  alt_down_alone_ = false;
  // A press ends a keyboard move and leaves the window where the arrows put it; only Escape goes
  // back to the start.
  keyboard_move_.reset();
  if (menus_.open()) {
    // The click that closes a menu does nothing else.
    if (!menus_.MouseDown(p, WindowAt(p) == menus_.window())) menus_.Close();
    return EndOfEvent();
  }
  ShownByInput();
  if (minimized_) {
    // A host that left its window on view (no window manager) gets it back
    // with a click anywhere: there is no icon to click.
    bool restores = minimize_host_ ? !host_hidden_ : IconRect().Contains(p);
    if (button == MouseButton::kLeft && restores) Restore();
    return EndOfEvent();
  }
  Window* w = WindowAt(p);
  if (!w || !AcceptsInput(w)) return EndOfEvent();
  if (button == MouseButton::kLeft && CaptionRect(*w).Contains(p)) {
    CaptionMouseDown(w, p);
    return EndOfEvent();
  }
  if (button == MouseButton::kLeft && MenuBarRect(*w).Contains(p)) {
    Activate(w, ReturningFocusButton(w));
    // A negative index means the press hit the bar beside its entries: the window still becomes
    // active, but no menu opens.
    const int index = MenuBarEntryAt(w->menu_, MenuBarRect(*w), p);
    if (index >= 0) menus_.ClickBar(w, w->menu_, MenuBarRect(*w), index);
    return EndOfEvent();
  }
  if (w->client_rect().Contains(p)) ClientMouseDown(w, p, button);
  EndOfEvent();
}

// Activates the window first, giving the focus back to the button that last had it, so a click on
// the caption does not lose it. The boxes are tested before the drag starts, since they lie within
// the caption.
bool Desktop::CaptionMouseDown(Window* w, Point p) {
  Rect caption = CaptionRect(*w);
  Activate(w, ReturningFocusButton(w));
  if (w->style_ != FrameStyle::kPopup && style::SystemMenuBox(caption).Contains(p)) {
    OpenSystemMenu(w);
    return true;
  }
  if (w->style_ == FrameStyle::kMain && style::MinimizeBox(caption).Contains(p)) {
    Minimize();
    return true;
  }
  // grab stays fixed for the whole drag: with the frame at (100, 50), a press at (130, 58) stores
  // (30, 8).
  drag_ = DragState{w, {p.x - w->frame_.left, p.y - w->frame_.top}};
  return true;
}

// A left press on a button only starts tracking it; the command goes out from ReleaseButton. A
// press elsewhere, or with the right button, takes the focus off the buttons, and a left one then
// goes to the client.
void Desktop::ClientMouseDown(Window* w, Point p, MouseButton button) {
  Rect client = w->client_rect();
  Point local{p.x - client.left, p.y - client.top};
  if (button == MouseButton::kLeft) {
    for (Button& b : w->buttons_) {
      if (b.layout.rect.Contains(local)) {
        Activate(w, b.layout.id);
        button_tracking_.Press(w, b.layout.id);
        DamageScreen(b.layout.rect.Offset(client.left, client.top));
        return;
      }
    }
  }
  Activate(w, 0);
  if (button == MouseButton::kLeft && w->client_object_) {
    // The count is above zero while client code runs. It is a count and not a flag because a
    // handler can cause further dispatches, so each increment needs its decrement.
    ++dispatch_depth_;
    w->client_object_->LeftButtonDown(local);
    --dispatch_depth_;
  }
}

void Desktop::MouseUp(Point p, MouseButton button) {
  if (menus_.open()) {
    if (button == MouseButton::kLeft) {
      if (auto choice = menus_.MouseUp(p)) CarryOut(*choice);
    }
    return EndOfEvent();
  }
  if (drag_) {
    // Moves once more, to the point of release, so the window ends there even if no move event
    // came before.
    MouseMove(p);
    drag_.reset();
    return EndOfEvent();
  }
  if (button == MouseButton::kLeft) ReleaseButton(p);
  EndOfEvent();
}

// The classic push button: it fires when released with the pointer inside.
void Desktop::ReleaseButton(Point p) {
  // Window and id are read before Release ends the hold, as Deliver needs them afterwards.
  Window* w = button_tracking_.window();
  const int id = button_tracking_.id();
  const std::optional<Rect> rect = HeldButtonRect();
  if (!rect) return button_tracking_.Forget();
  const bool fires = button_tracking_.Release(p, *rect);
  // Damaged whether or not the button fires, and before Deliver, whose handler may close the
  // window.
  DamageScreen(*rect);
  if (fires && AcceptsInput(w)) Deliver(w, id);  // not past a dialog opened meanwhile
}

std::optional<Rect> Desktop::HeldButtonRect() const {
  Window* w = button_tracking_.window();
  // This test has to come before w is dereferenced: the tracking can still name a window that has
  // closed since the press.
  if (!IsOpen(w)) return std::nullopt;
  const Button* b = w->FindButton(button_tracking_.id());
  if (!b) return std::nullopt;
  const Rect client = w->client_rect();
  return b->layout.rect.Offset(client.left, client.top);
}

void Desktop::MouseMove(Point p) {
  if (menus_.open()) {
    menus_.MouseMove(p, WindowAt(p) == menus_.window());
    return EndOfEvent();
  }
  if (drag_) {
    // The pointer stays on the screen, so the caption stays within reach.
    Point q = ClampToScreen(p, width_, height_);
    // With grab.x 30 on a screen 640 wide, a pointer at x 700 counts as 639 and puts the left edge
    // at 609.
    MoveWindow(drag_->window, {q.x - drag_->grab.x, q.y - drag_->grab.y});
    return EndOfEvent();
  }
  // The rectangle is worked out afresh for each move, and the button is redrawn only when Move
  // returns true.
  if (const std::optional<Rect> rect = HeldButtonRect(); rect && button_tracking_.Move(p, *rect)) {
    DamageScreen(*rect);
  }
  EndOfEvent();
}

void Desktop::KeyDown(Key key, KeyMods mods) {
  // Any other key spoils a lone Alt, so letting go of Alt after a combination does not light the
  // menu bar.
  if (key != Key::kAlt) alt_down_alone_ = false;
  // Tested ahead of menus, the minimized state and the focus, so that Alt+F4 works in all of them.
  if (key == Key::kF4 && mods.alt) {
    menus_.Close();
    CloseFromKeyboard();
    return EndOfEvent();
  }
  if (key == Key::kAlt) {
    alt_down_alone_ = true;
    // Nothing is decided until Alt is released, so an open menu stays open and KeyUp does the
    // rest.
    return;
  }
  if (menus_.open()) {
    if (auto choice = menus_.KeyDown(key)) CarryOut(*choice);
    return EndOfEvent();
  }
  ShownByInput();
  if (minimized_) {
    // Other keys are dropped while minimized, so they cannot reach windows that are out of view.
    if (key == Key::kReturn) Restore();
    return EndOfEvent();
  }
  Window* w = focus_window_;
  if (IsOpen(w) && AcceptsInput(w)) {
    // While a keyboard move is on, its window gets no ordinary keys: those without a meaning for
    // the move are swallowed.
    if (keyboard_move_ && keyboard_move_->window == w) {
      KeyboardMoveKey(w, key);
    } else {
      WindowKey(w, key, mods);
    }
  }
  EndOfEvent();
}

// Steps from the current corner, not from the start: from (100, 60), Right twice gives (116, 60).
// Return keeps that place and Escape goes back to (100, 60).
void Desktop::KeyboardMoveKey(Window* w, Key key) {
  const int step = 8;
  Point o{w->frame_.left, w->frame_.top};
  switch (key) {
    case Key::kLeft: MoveWindow(w, {o.x - step, o.y}); break;
    case Key::kRight: MoveWindow(w, {o.x + step, o.y}); break;
    case Key::kUp: MoveWindow(w, {o.x, o.y - step}); break;
    case Key::kDown: MoveWindow(w, {o.x, o.y + step}); break;
    case Key::kReturn: keyboard_move_.reset(); break;
    case Key::kEscape:
      // start lives inside keyboard_move_, so the reset has to come after this call.
      MoveWindow(w, keyboard_move_->start);
      keyboard_move_.reset();
      break;
    default: break;
  }
}

void Desktop::WindowKey(Window* w, Key key, KeyMods mods) {
  switch (key) {
    case Key::kF10:
      if (!w->menu_.Empty()) LightMenuBar(w);
      break;
    case Key::kSpace:
    case Key::kReturn:
      // Id 0 means that no button has the focus. A dialog then answers with its OK command, and
      // another window offers the key to its client.
      if (focus_button_ != 0) {
        Deliver(w, focus_button_);
      } else if (w->modal_) {
        Deliver(w, kDialogOk);
      } else {
        OfferKey(w, key);
      }
      break;
    case Key::kEscape:
      if (w->modal_) Deliver(w, kDialogOk);
      break;
    case Key::kTab: FocusNextButton(w, mods.shift); break;
    default:
      // Combinations with Alt are kept from the client.
      if (!mods.alt) OfferKey(w, key);
      break;
  }
}

void Desktop::FocusNextButton(Window* w, bool backwards) {
  if (w->buttons_.empty()) return;
  auto it = std::find_if(w->buttons_.begin(), w->buttons_.end(),
                         [&](const Button& b) { return b.layout.id == focus_button_; });
  // With three buttons, index 2 goes on to (2 + 1) % 3 = 0. When no button has the focus, Tab and
  // Shift+Tab both start at the first.
  size_t next = it == w->buttons_.end() ? 0 : (it - w->buttons_.begin() + 1) % w->buttons_.size();
  if (backwards && it != w->buttons_.end()) {
    // The size is added before 1 is taken off, so the unsigned sum never drops below zero: from
    // index 0 of three, (0 + 3 - 1) % 3 = 2.
    next = (it - w->buttons_.begin() + w->buttons_.size() - 1) % w->buttons_.size();
  }
  Activate(w, w->buttons_[next].layout.id);
}

void Desktop::OfferKey(Window* w, Key key) {
  if (w->modal_ || !w->client_object_) return;
  ++dispatch_depth_;
  w->client_object_->KeyDown(key);
  --dispatch_depth_;
}

void Desktop::FocusClientArea(Window* window) {
  if (IsOpen(window) && AcceptsInput(window)) Activate(window, 0);
}

bool Desktop::MoveFocusToButton(Window* window, int id) {
  if (!IsOpen(window) || !AcceptsInput(window) || !window->FindButton(id)) return false;
  // Closed only after the checks, so a refused request leaves an open menu alone.
  menus_.Close();
  Activate(window, id);
  return true;
}

void Desktop::KeyUp(Key key) {
  // Alt pressed and released alone opens the menu bar, as F10 does.
  if (key == Key::kAlt && alt_down_alone_) {
    alt_down_alone_ = false;
    Window* w = focus_window_;
    // KeyDown does not pass Alt to an open menu, so a second lone Alt arrives here and closes it.
    if (menus_.open()) {
      menus_.Close();
    } else if (IsOpen(w) && AcceptsInput(w) && !w->menu_.Empty() && !minimized_) {
      LightMenuBar(w);
    }
    EndOfEvent();
  }
}

// Alt+F4 closes the active window when it has a system menu, otherwise the
// nearest owner that has one; so from any state it reaches the main window.
void Desktop::CloseFromKeyboard() {
  Window* w = ModalDialog();
  if (!w) w = focus_window_;
  while (IsOpen(w) && w->style_ == FrameStyle::kPopup) w = w->owner_;
  if (!IsOpen(w)) {
    // With no window found through the focus, falls back to one without an owner; the last match
    // wins, which is the topmost.
    for (const auto& p : stack_)
      if (!p->owner_) w = p.get();
  }
  if (!IsOpen(w)) return;
  // A dialog is closed through its OK command, not by CloseWindow, so its client takes part.
  if (w->modal_) {
    Deliver(w, kDialogOk);
  } else if (w->owner_ == nullptr) {
    CloseProgram();
  } else {
    CloseWindow(w);
  }
}

void Desktop::RequestClose() {
  alt_down_alone_ = false;
  menus_.Close();
  CloseFromKeyboard();
  EndOfEvent();
}

// Works in two passes, asking first and closing after, so one refusal leaves the windows unclosed
// by this method. Clients are asked from the top down.
void Desktop::CloseProgram() {
  // A window that refuses opens its own question, which changes the stack.
  const std::vector<Window*> open = Windows();
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    Window* w = *it;
    // Checked again for each window, as an earlier AllowClose may have closed it.
    if (!IsOpen(w) || !w->client_object_) continue;
    ++dispatch_depth_;
    const bool allowed = w->client_object_->AllowClose();
    --dispatch_depth_;
    if (!allowed) {
      // The question must be seen.
      Restore();
      return;
    }
  }
  // Closing a window closes the windows it owns: those are gone by then.
  for (Window* w : open)
    if (IsOpen(w) && w->owner_ == nullptr && !w->modal_) CloseWindow(w);
}

void Desktop::RunSystemCommand(Window* w, int command) {
  if (!IsOpen(w)) return;
  switch (command) {
    case kSysRestore: Restore(); break;
    case kSysMinimize: Minimize(); break;
    case kSysMove:
      keyboard_move_ = KeyboardMove{w, {w->frame_.left, w->frame_.top}};
      // KeyDown sends arrows to the move only while w has the focus, so w is made active here,
      // with the focused button unchanged.
      Activate(w, focus_button_);
      break;
    case kSysClose:
      if (w->modal_) {
        Deliver(w, kDialogOk);
      } else if (w->owner_ == nullptr) {
        CloseProgram();
      } else {
        CloseWindow(w);
      }
      break;
    default: break;
  }
}

}  // namespace zentavo
