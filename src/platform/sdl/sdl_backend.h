#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/desktop.h"
#include "platform/host_actions.h"
#include "platform/host_window_choice.h"
#include "platform/icon_image.h"

// The real window: the desktop's screen in one SDL window, fed with the
// user's mouse and keys.
namespace zentavo {

// Work beside the window on the window's thread: a source of events of its
// own (the accessibility bus), waited for together with the window's, and
// a look at the screen whenever it changed.
class WindowCompanion {
 public:
  virtual ~WindowCompanion() = default;
  // Before the first frame. wake, safe from any thread, makes the loop call
  // Dispatch once.
  virtual void Start(std::function<void()> wake) = 0;
  virtual void Dispatch() = 0;
  // After the first frame and after every round of events that changed
  // the screen.
  virtual void ScreenChanged() = 0;
  // The host desktop gave the window the keyboard (true) or took it away.
  virtual void HostFocus(bool focused) = 0;
  // Before the window closes: wake is not called any more.
  virtual void Stop() = 0;
};

// The window's first size, and who keeps the size the user leaves it at.
struct SdlWindowOptions {
  // The window's first size is this scale of the screen; 0 lets the
  // window choose (remembered, else the largest that fits).
  int scale = 0;
  // Used when it still fits the display's work area.
  std::optional<HostWindowChoice> remembered;
  // Told at the end how the user left the window, when they resized it or
  // switched fullscreen during the run.
  std::function<void(const HostWindowChoice&)> remember;
};

// Shows desktop in a window titled title, carrying icon, and pumps events
// until the desktop asks to quit or the user closes the window (both
// return 0). Returns 1, with a message on stderr, when no window can be
// opened: SDL cannot start, or finds no display and was not told to run
// without one (SDL_VIDEODRIVER=offscreen or dummy).
// host, when given, answers Ctrl+C (its text goes to the clipboard) and
// Ctrl+S. companion, when given, works beside the window until it closes.
int RunSdlBackend(Desktop& desktop, const std::string& title, const IconImage& icon,
                  HostActions* host = nullptr, WindowCompanion* companion = nullptr,
                  const SdlWindowOptions& window = {});

// Asks the window of RunSdlBackend to come to the front, restored if it is
// minimized. Safe from any thread; does nothing while no window is open.
void RequestSdlWindowRaise();

}  // namespace zentavo
