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

  // Paints and shows the whole screen.
  void ShowFirstFrame();
  void TakeInput();

  // From the page's events: kind 0 press, 1 release, 2 move. Each event is
  // handled, then what changed is shown.
  void Mouse(int kind, Point at, int button);
  // True when the key is one of the desktop's or the host's, so that the
  // browser does not act on it too.
  bool KeyEvent(bool down, const char* name, bool ctrl, KeyMods mods, bool repeat);

 private:
  void AfterEvent();

  Desktop& desktop_;
  WebScreen screen_;
  std::function<void()> on_end_;
  HostActions& host_;
  bool ended_ = false;
};

}  // namespace zentavo
