/*
 * Keeps the stack of open windows and routes focus, commands and damage between them. Commands
 * reach a client through Deliver, and damage gathers in the compositor until Update paints the
 * invalid windows and composes the screen. Closing takes two steps: CloseWindow moves a window
 * from stack_ to graveyard_, and DestroyClosed frees it once dispatch_depth_ is back at zero, so a
 * client may close its own window from inside a call. Raise restores the stacking order on
 * activation, with owned windows above their owners and dialogs above all other windows.
 */
#include "platform/desktop.h"

#include <algorithm>
#include <utility>

#include "platform/desktop_internal.h"
#include "platform/dialog_client.h"

namespace zentavo {

using internal::CaptionRect;
using internal::kBorder;
using internal::kCaptionHeight;
using internal::kDialogBorder;
using internal::kMenuHeight;
using internal::MenuBarRect;

// The strips taken off the top here, border, caption and menu bar, must match CaptionRect and
// MenuBarRect, which lay out the same strips from the frame.
Rect Window::client_rect() const {
  int border = style_ == FrameStyle::kDialog ? kDialogBorder : kBorder;
  int top = frame_.top + border + kCaptionHeight + (menu_.Empty() ? 0 : kMenuHeight);
  return {frame_.left + border, top, frame_.right - border, frame_.bottom - border};
}

const Button* Window::FindButton(int id) const {
  for (const Button& b : buttons_)
    if (b.layout.id == id) return &b;
  return nullptr;
}

Desktop::Desktop(int width, int height)
    : width_(width), height_(height), compositor_(width, height), menus_(width, height) {}

Desktop::~Desktop() = default;

// --- Windows -------------------------------------------------------------

Window* Desktop::CreateWindow(WindowLayout layout, std::unique_ptr<WindowClient> client) {
  auto window = std::make_unique<Window>();
  Window* w = window.get();
  w->title_ = std::move(layout.title);
  w->owner_ = IsOpen(layout.owner) ? layout.owner : nullptr;
  w->style_ = layout.style;
  w->frame_ = layout.frame;
  w->menu_ = std::move(layout.menu);
  w->icon_ = layout.icon;
  for (ButtonLayout& b : layout.buttons) w->buttons_.push_back({std::move(b)});
  w->client_object_ = std::move(client);
  Rect area = w->client_rect();
  w->client_ = Surface(std::max(0, area.Width()), std::max(0, area.Height()), colors::kLightGrey);
  w->invalid_ = w->client_.Bounds();
  w->erase_ = true;
  w->visible_ = !minimized_ || w->owner_ == nullptr;
  stack_.push_back(std::move(window));
  Raise(w);
  Activate(w, 0);
  DamageScreen(w->frame_);
  return w;
}

void Desktop::CloseWindow(Window* window) {
  if (!IsOpen(window)) return;
  // Collected while the windows are still in stack_, since WithOwned finds owned ones there; owned
  // windows at any depth close along with this one.
  std::vector<Window*> doomed = WithOwned(window);
  for (Window* w : doomed) w->closed_ = true;
  Rect uncovered;
  for (auto it = stack_.begin(); it != stack_.end();) {
    if ((*it)->closed_) {
      uncovered = uncovered.Union((*it)->frame_);
      graveyard_.push_back(std::move(*it));
      it = stack_.erase(it);
    } else {
      ++it;
    }
  }
  // The trackers read closed_ through their window pointers, so they must let go before
  // DestroyClosed frees those windows.
  ForgetClosed();
  if (focus_window_ && focus_window_->closed_) {
    Window* next = window->owner_ && IsOpen(window->owner_) ? window->owner_ : TopWindow();
    focus_window_ = nullptr;
    if (next) Activate(next, ReturningFocusButton(next));
  }
  // The program ends with its root window; a dialog without an owner is not one.
  if (window->owner_ == nullptr && !window->modal_) quit_requested_ = true;
  Uncover(uncovered);
  if (dispatch_depth_ == 0) DestroyClosed();
}

void Desktop::SetMenuItemEnabled(Window* window, int command, bool enabled) {
  if (!IsOpen(window)) return;
  if (MenuItem* item = window->menu_.Find(command)) {
    if (item->grayed == !enabled) return;
    item->grayed = !enabled;
    DamageScreen(MenuBarRect(*window));
    // An open popup may show the item too, and its place is not worked out here, so the whole
    // screen is redrawn.
    if (menus_.window() == window) DamageScreen(compositor_.Bounds());
  }
}

bool Desktop::MenuItemEnabled(const Window* window, int command) const {
  if (!window) return false;
  const MenuItem* item = window->menu_.Find(command);
  return item && !item->grayed;
}

Window* Desktop::RunModalDialog(Window* owner, const DialogTemplate& dialog) {
  if (ModalDialog() != nullptr) return nullptr;
  menus_.Close();
  int client_w = dialog.width * kPixelsPerDialogUnit;
  int client_h = dialog.height * kPixelsPerDialogUnit;
  int w = client_w + 2 * kDialogBorder;
  int h = client_h + 2 * kDialogBorder + kCaptionHeight;
  // Centred, but not past the left edge: a screen 800 wide with w 300 gives 250, while w 900 would
  // give -50 and becomes 0.
  int left = std::max(0, (width_ - w) / 2);
  int top = std::max(0, (height_ - h) / 2);
  WindowLayout layout;
  layout.owner = IsOpen(owner) ? owner : nullptr;
  layout.title = dialog.caption;
  layout.style = FrameStyle::kDialog;
  layout.frame = {left, top, left + w, top + h};
  std::vector<std::string> texts;
  for (const DialogControl& control : dialog.controls) {
    if (control.kind == DialogControl::Kind::kButton) {
      layout.buttons.push_back({control.id, control.text, DialogPixels(control.box)});
    } else if (control.kind == DialogControl::Kind::kText) {
      texts.push_back(control.text);
    }
  }
  // The dialog closes itself through a pointer set once it exists.
  auto self = std::make_shared<Window*>(nullptr);
  Window* sent_to = layout.owner;
  auto client = std::make_unique<DialogClient>(dialog, [this, self, sent_to](int command) {
    // Closing comes first, so the dialog is off the stack before its owner gets the command and
    // perhaps opens another dialog. When run from Deliver, this function outlives the closing of
    // its own window, which waits in graveyard_. Command 0 closes without telling the owner.
    CloseWindow(*self);
    if (command != 0 && IsOpen(sent_to)) Deliver(sent_to, command);
  });
  Window* window = CreateWindow(std::move(layout), std::move(client));
  *self = window;
  window->modal_ = true;
  window->texts_ = std::move(texts);
  if (!window->buttons_.empty()) Activate(window, window->buttons_.front().layout.id);
  return window;
}

void Desktop::SendCommand(Window* target, int command) {
  // The focused window takes the command even when target names another one; target counts only
  // when no open window has the focus.
  Window* receiver = focus_window_ && IsOpen(focus_window_) ? focus_window_ : target;
  if (!IsOpen(receiver)) return;
  if (receiver->modal_ && !receiver->FindButton(command))
    return;  // a dialog answers only its buttons
  Deliver(receiver, command);
}

void Desktop::InvalidateRect(Window* window, Rect client_rect, Erase erase) {
  if (!IsOpen(window)) return;
  Rect r = client_rect.Intersect(window->client_.Bounds());
  if (r.Empty()) return;
  // One rectangle holds all pending parts, and a single request to erase applies to the whole of
  // it, including parts invalidated without erasing.
  window->invalid_ = window->invalid_.Union(r);
  if (erase == Erase::kYes) window->erase_ = true;
}

Canvas Desktop::ClientCanvas(Window* window) {
  // Static because the Canvas keeps a reference to its surface after this returns; the empty size
  // clips away all drawing.
  static Surface nowhere(0, 0);
  if (!IsOpen(window)) return Canvas(nowhere, {});
  // Drawing outside paint changes the screen where the window shows.
  DamageScreen(window->client_rect());
  return Canvas(window->client_, window->client_.Bounds());
}

// --- Queries ---------------------------------------------------------------

std::vector<Window*> Desktop::Windows() const {
  std::vector<Window*> out;
  for (const auto& w : stack_) out.push_back(w.get());
  return out;
}

Window* Desktop::TopWindow() const {
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
    if ((*it)->visible_) return it->get();
  return nullptr;
}

Window* Desktop::ModalDialog() const {
  for (const auto& w : stack_)
    if (w->modal_) return w.get();
  return nullptr;
}

// Compares addresses without reading through window, so it can be asked about a window already
// destroyed.
bool Desktop::IsOpen(const Window* window) const {
  if (!window) return false;
  for (const auto& w : stack_)
    if (w.get() == window) return true;
  return false;
}

std::vector<Window*> Desktop::WithOwned(Window* window) const {
  std::vector<Window*> out{window};
  // The list grows while it is walked, so windows owned by owned windows are found too: if A owns
  // B and B owns C, it goes from A to A, B and then to A, B, C.
  for (size_t i = 0; i < out.size(); ++i) {
    for (const auto& w : stack_)
      if (w->owner_ == out[i]) out.push_back(w.get());
  }
  return out;
}

// --- Frame geometry ----------------------------------------------------------

namespace internal {

Rect CaptionRect(const Window& w) {
  int border = w.style() == FrameStyle::kDialog ? kDialogBorder : kBorder;
  const Rect frame = w.frame();
  return {frame.left + border, frame.top + border, frame.right - border,
          frame.top + border + kCaptionHeight};
}

Rect MenuBarRect(const Window& w) {
  if (w.menu().Empty()) return {};
  Rect caption = CaptionRect(w);
  return {caption.left, caption.bottom, caption.right, caption.bottom + kMenuHeight};
}

}  // namespace internal

// A square of 32 by 32 pixels near the lower left corner: at height 600 it spans 540 to 572 down
// and 12 to 44 across.
Rect Desktop::IconRect() const { return {12, height_ - 60, 44, height_ - 28}; }

// --- Focus and stacking --------------------------------------------------

bool Desktop::AcceptsInput(const Window* w) const {
  if (!w || !w->visible_) return false;
  Window* modal = ModalDialog();
  return modal == nullptr || w == modal;
}

// A change of window redraws both frames, since the caption and border show which one is active; a
// change of button within one window needs only its client area. The window left behind remembers
// its focused button for ReturningFocusButton. An id that the window lacks becomes 0.
void Desktop::Activate(Window* w, int button_id) {
  if (!IsOpen(w)) return;
  if (focus_window_ != w) {
    if (focus_window_ && IsOpen(focus_window_)) {
      focus_window_->left_focus_button_ = focus_button_;
      DamageScreen(focus_window_->frame_);
    }
    DamageScreen(w->frame_);
  } else if (focus_button_ != button_id) {
    DamageScreen(w->client_rect());
  }
  focus_window_ = w;
  focus_button_ = w->FindButton(button_id) ? button_id : 0;
  Raise(w);
}

int Desktop::ReturningFocusButton(const Window* w) const {
  return w == focus_window_ ? focus_button_ : w->left_focus_button_;
}

void Desktop::Raise(Window* w) {
  // The window goes to the top with everything it owns, which keeps every
  // owned window above its owner.
  std::vector<Window*> group = WithOwned(w);
  // Windows outside the group move down, and both parts keep their inner order: with B owned by A,
  // raising A turns A, B, C into C, A, B.
  std::stable_partition(stack_.begin(), stack_.end(), [&](const std::unique_ptr<Window>& p) {
    return std::find(group.begin(), group.end(), p.get()) == group.end();
  });
  // Dialogs stay above every other window.
  std::stable_partition(stack_.begin(), stack_.end(),
                        [](const std::unique_ptr<Window>& p) { return !p->modal_; });
}

void Desktop::ForgetClosed() {
  if (button_tracking_.window() && button_tracking_.window()->closed_) button_tracking_.Forget();
  if (drag_ && drag_->window->closed_) drag_.reset();
  if (keyboard_move_ && keyboard_move_->window->closed_) keyboard_move_.reset();
  if (menus_.window() && menus_.window()->closed_) menus_.Close();
}

Window* Desktop::WindowAt(Point p) const {
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
    if ((*it)->visible_ && (*it)->frame_.Contains(p)) return it->get();
  return nullptr;
}

// --- Routing ---------------------------------------------------------------

void Desktop::Deliver(Window* w, int command) {
  if (!IsOpen(w) || !w->client_object_) return;
  // A count and not a flag, since a command may lead to another Deliver; closed windows must stay
  // alive until the outermost call returns.
  ++dispatch_depth_;
  w->client_object_->Command(command);
  --dispatch_depth_;
}

bool Desktop::PressButton(Window* window, int id) {
  if (!IsOpen(window) || !AcceptsInput(window) || !window->FindButton(id)) return false;
  menus_.Close();
  Activate(window, id);
  Deliver(window, id);
  EndOfEvent();
  return true;
}

bool Desktop::ChooseMenuCommand(Window* window, int command) {
  if (!IsOpen(window) || !AcceptsInput(window)) return false;
  if (!MenuItemEnabled(window, command)) return false;
  menus_.Close();
  // Must come before SendCommand, which prefers the focused window: otherwise the command could
  // land in another one. The window keeps the focus button it had.
  Activate(window, ReturningFocusButton(window));
  SendCommand(window, command);
  EndOfEvent();
  return true;
}

void Desktop::EndOfEvent() {
  if (dispatch_depth_ == 0) DestroyClosed();
}

void Desktop::DestroyClosed() { graveyard_.clear(); }

// --- Damage, uncovering and moving ---------------------------------------------

void Desktop::DamageScreen(Rect r) { compositor_.Damage(r); }

void Desktop::Uncover(Rect screen_rect, const Window* moved) {
  if (screen_rect.Empty()) return;
  for (const auto& w : stack_) {
    // The moved window is skipped because its surface still holds its picture; only its place on
    // the screen has changed.
    if (w.get() == moved) continue;
    Rect client = w->client_rect();
    Rect hit = client.Intersect(screen_rect);
    if (!hit.Empty()) InvalidateRect(w.get(), hit.Offset(-client.left, -client.top), Erase::kYes);
  }
  DamageScreen(screen_rect);
}

void Desktop::MoveWindow(Window* w, Point origin) {
  Rect old = w->frame_;
  Rect moved = Rect::FromSize(origin.x, origin.y, old.Width(), old.Height());
  if (moved == old) return;
  w->frame_ = moved;
  // What the window leaves is painted afresh by the windows under it.
  Uncover(old, w);
  DamageScreen(moved);
}

void Desktop::Minimize() {
  if (minimized_) return;
  menus_.Close();
  minimized_ = true;
  for (const auto& w : stack_) w->visible_ = false;
  if (minimize_host_) {
    // Cleared before asking the host, so that news of a shown window restores nothing until the
    // host has reported the window hidden.
    host_hidden_ = false;
    minimize_host_();
    return;
  }
  DamageScreen(compositor_.Bounds());
}

void Desktop::SetHostMinimize(std::function<void()> minimize_host) {
  minimize_host_ = std::move(minimize_host);
}

void Desktop::HostWindowHidden() {
  if (!minimize_host_) return;
  // The host may have hidden its window on its own, without Minimize; the state is brought in line
  // here without calling the host back.
  if (!minimized_) {
    menus_.Close();
    minimized_ = true;
    for (const auto& w : stack_) w->visible_ = false;
  }
  host_hidden_ = true;
}

void Desktop::HostWindowShown() {
  if (minimize_host_ && host_hidden_) Restore();
}

void Desktop::ShownByInput() {
  // The host's news of hiding its window can come late, after it showed the
  // window again (the host's state is read when the news is handled, not
  // when it happened); a window that gets input is on view.
  if (minimize_host_ && host_hidden_) Restore();
}

void Desktop::Restore() {
  if (!minimized_) return;
  minimized_ = false;
  host_hidden_ = false;
  for (const auto& w : stack_) {
    w->visible_ = true;
    InvalidateRect(w.get(), w->client_.Bounds(), Erase::kYes);
  }
  DamageScreen(compositor_.Bounds());
}

// --- Paint, into the compositor ------------------------------------------------

void Desktop::PaintPending() {
  // A paint may invalidate again (a chart that applies a stored click);
  // a few rounds settle every case, and the bound keeps a faulty paint from
  // hanging the program.
  for (int round = 0; round < 4; ++round) {
    bool painted = false;
    // An index and not an iterator, since a client's paint may open or close windows and so change
    // stack_.
    for (size_t i = 0; i < stack_.size(); ++i) {
      Window* w = stack_[i].get();
      if (!Compositor::NeedsPaint(*w)) continue;
      // Holds back DestroyClosed, as Compositor::Paint still uses the window after its client's
      // paint returns, even if that paint closed it.
      ++dispatch_depth_;
      compositor_.Paint(*w);
      --dispatch_depth_;
      painted = true;
    }
    if (!painted) break;
  }
  EndOfEvent();
}

Rect Desktop::Update() {
  PaintPending();
  // Belongs after painting and before Compose, which takes the damage and clears it; anything
  // marked later would wait for the next Update.
  DamageScreen(menus_.TakeDamage());
  return compositor_.Compose({stack_, focus_window_, focus_button_, button_tracking_, menus_,
                              minimized_, static_cast<bool>(minimize_host_), IconRect()});
}

}  // namespace zentavo
