#pragma once

#include <functional>

#include "platform/desktop.h"
#include "platform/host_actions.h"
#include "platform/web/web_screen.h"

namespace zentavo {

// The desktop in a browser page: its screen in the page's canvas and, once
// input is taken, the page's mouse and keys fed into it. The browser's
// event loop drives everything; nothing here waits.
class WebBackend {
 public:
  // on_end runs once, when the desktop asks to end the program; the page
  // then takes no more input. host answers Ctrl+C and Ctrl+S.
  WebBackend(Desktop& desktop, std::function<void()> on_end, HostActions& host);

  // after_change runs after the first frame and after each event that
  // changed the screen, so that the page's copy of it in words can follow.
  void WatchScreen(std::function<void()> after_change);
  // Paints and shows the whole screen.
  void ShowFirstFrame();
  void TakeInput();

  // From the page's events: kind 0 press, 1 release, 2 move. Each event is
  // handled, then what changed is shown.
  void Mouse(int kind, Point at, int button);
  // True when the key is one of the desktop's or the host's, so that the
  // browser does not act on it too.
  bool KeyEvent(bool down, const char* name, bool ctrl, KeyMods mods, bool repeat);
  // From the page's copy of the screen, acting on the window with the
  // focus: press or focus its button id, choose its menu command id.
  enum class MirrorAction { kPress, kFocus, kChoose };
  void Mirror(MirrorAction action, int id);

 private:
  void AfterEvent();

  Desktop& desktop_;
  WebScreen screen_;
  std::function<void()> on_end_;
  std::function<void()> after_change_;
  HostActions& host_;
  bool ended_ = false;
};

}  // namespace zentavo
