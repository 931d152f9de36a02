#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/button_tracking.h"
#include "platform/canvas.h"
#include "platform/compositor.h"
#include "platform/dialog_template.h"
#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/menu_tracking.h"
#include "platform/screen_description.h"
#include "platform/surface.h"
#include "platform/window.h"

namespace zentavo {

enum class Erase { kNo, kYes };

// The screen and its windows: stacking, owners, focus, menus, buttons,
// dialogs, command routing, invalidation and paint. It knows nothing of
// what the windows show.
class Desktop {
 public:
  explicit Desktop(int width = 640, int height = 480);
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  // --- Operations the system uses -------------------------------------
  // Creates and shows a window above its owner and gives it the focus.
  Window* CreateWindow(WindowLayout layout, std::unique_ptr<WindowClient> client);
  // Closes the window and every window it owns. The objects go once the
  // event at hand has been handled, so a handler may close its own window.
  void CloseWindow(Window* window);
  void SetMenuItemEnabled(Window* window, int command, bool enabled);
  // Opens a modal dialog owned by owner. A request while one is open is
  // refused (returns nullptr). The call returns at once.
  Window* RunModalDialog(Window* owner, const DialogTemplate& dialog);
  // Synchronous: the receiving handler has finished when this returns.
  // The command goes to the focused window, climbing to the nearest window
  // with a client; target handles it only when nothing holds the focus.
  void SendCommand(Window* target, int command);
  void InvalidateRect(Window* window, Rect client_rect, Erase erase);
  // A canvas on the whole client area, for drawing outside paint.
  Canvas ClientCanvas(Window* window);

  // --- Input, from a backend or a test ----------------------------------
  void MouseDown(Point screen, MouseButton button);
  void MouseUp(Point screen, MouseButton button);
  void MouseMove(Point screen);
  void KeyDown(Key key, KeyMods mods = {});
  void KeyUp(Key key);
  // Presses button id of window as Space on a focused button does.
  bool PressButton(Window* window, int id);
  // Takes the focus off the window's buttons, as a click on its client
  // area does: for a window whose client area answers keys.
  void FocusClientArea(Window* window);
  // Moves the focus to button id of window, as Tab does; false when the
  // window has no such button or input is refused.
  bool MoveFocusToButton(Window* window, int id);
  // Chooses a menu command of window as the user would; false when the
  // window's menu has no such item or it is gray, or input is refused.
  bool ChooseMenuCommand(Window* window, int command);

  // --- The host window, for a backend whose screen is a window of a host
  // desktop ----------------------------------------------------------------
  // Minimizing the main window then calls minimize_host, which asks the
  // host to iconify that window, in place of showing the program icon on
  // this screen. Empty (the default) keeps the icon.
  void SetHostMinimize(std::function<void()> minimize_host);
  // The host iconified its window (from our minimize box or its own): the
  // main window is minimized.
  void HostWindowHidden();
  // The host shows its window again: a main window it hid is restored.
  void HostWindowShown();
  // The host asks the program to close (its window's close box, a window
  // manager's Alt+F4), as Alt+F4 inside does: an open dialog closes;
  // otherwise the program ends unless a window's AllowClose refuses.
  void RequestClose();

  // --- Output -----------------------------------------------------------
  // Runs pending paints and composites what changed. Returns the changed
  // part of the screen (empty when nothing changed).
  Rect Update();
  // Runs pending paints alone; what changed waits for the next Update. A
  // program that shows no screen between its steps composes once, at the
  // end, over everything they changed.
  void PaintPending();
  const Surface& screen() const { return compositor_.screen(); }

  // --- Queries ----------------------------------------------------------
  bool quit_requested() const { return quit_requested_; }
  // Open windows, bottom to top (closed ones excluded).
  std::vector<Window*> Windows() const;
  Window* TopWindow() const;
  Window* FocusWindow() const { return focus_window_; }
  int FocusButton() const { return focus_button_; }
  Window* ModalDialog() const;
  bool MenuItemEnabled(const Window* window, int command) const;
  bool minimized() const { return minimized_; }
  // The window with the focus and what it offers, in words.
  ScreenDescription Describe() const;

 private:
  struct DragState {
    Window* window = nullptr;
    Point grab;  // pointer position relative to the frame's corner
  };
  // Moving a window with the arrows, after "Move" on its system menu.
  struct KeyboardMove {
    Window* window = nullptr;
    Point start;  // where Escape puts it back
  };

  Rect IconRect() const;

  bool IsOpen(const Window* w) const;
  std::vector<Window*> WithOwned(Window* w) const;
  Window* WindowAt(Point screen) const;
  bool AcceptsInput(const Window* w) const;
  void Activate(Window* w, int button_id);
  // The button that gets the focus when w becomes active without a click
  // on a button: the one that had it when w was last active.
  int ReturningFocusButton(const Window* w) const;
  void Raise(Window* w);
  // Lets go of every hold on the windows just closed, so none outlives them.
  void ForgetClosed();
  void DamageScreen(Rect r);
  // Invalidates, with erasing, what the windows show inside screen_rect;
  // a window that moved is left out, as its content moved with it.
  void Uncover(Rect screen_rect, const Window* moved = nullptr);
  void Deliver(Window* w, int command);
  void EndOfEvent();
  void DestroyClosed();
  void Minimize();
  void Restore();
  // Input reached the host window, so the host shows it.
  void ShownByInput();
  void MoveWindow(Window* w, Point new_origin);
  void CloseFromKeyboard();
  // Closes the root window, which ends the program, once every open
  // window allows it.
  void CloseProgram();
  // Keys for the focused window w when no menu is open.
  void WindowKey(Window* w, Key key, KeyMods mods);
  void KeyboardMoveKey(Window* w, Key key);
  // Tab and Shift+Tab: the focus goes round w's buttons.
  void FocusNextButton(Window* w, bool backwards);
  // Hands a key the desktop leaves unused to the window's client.
  void OfferKey(Window* w, Key key);

  // Mouse on frames and buttons.
  bool CaptionMouseDown(Window* w, Point p);
  void ClientMouseDown(Window* w, Point p, MouseButton button);
  void ReleaseButton(Point p);
  // The held button on the screen; none when it or its window is gone.
  std::optional<Rect> HeldButtonRect() const;

  // Menus.
  // Lights the first entry of w's menu bar, as F10 and Alt do.
  void LightMenuBar(Window* w);
  void OpenSystemMenu(Window* w);
  void CarryOut(const MenuTracking::Choice& choice);
  void RunSystemCommand(Window* w, int command);

  int width_;
  int height_;
  Compositor compositor_;
  std::vector<std::unique_ptr<Window>> stack_;  // bottom to top
  std::vector<std::unique_ptr<Window>> graveyard_;
  Window* focus_window_ = nullptr;
  int focus_button_ = 0;
  ButtonTracking button_tracking_;
  MenuTracking menus_;
  std::optional<DragState> drag_;
  std::optional<KeyboardMove> keyboard_move_;
  bool alt_down_alone_ = false;
  bool minimized_ = false;
  std::function<void()> minimize_host_;
  // Minimized and the host has hidden its window; until then input shows
  // that the host keeps it on view.
  bool host_hidden_ = false;
  bool quit_requested_ = false;
  int dispatch_depth_ = 0;
};

}  // namespace zentavo
