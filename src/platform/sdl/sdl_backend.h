#pragma once

#include <string>

#include "platform/desktop.h"
#include "platform/host_actions.h"
#include "platform/icon_image.h"

// The real window: the desktop's screen in one SDL window, fed with the
// user's mouse and keys.
namespace zentavo {

// Shows desktop in a window titled title, carrying icon, and pumps events
// until the desktop asks to quit or the user closes the window (both
// return 0). Returns 1, with a message on stderr, when no window can be
// opened: SDL cannot start, or finds no display and was not told to run
// without one (SDL_VIDEODRIVER=offscreen or dummy).
// host, when given, answers Ctrl+C (its text goes to the clipboard) and
// Ctrl+S.
int RunSdlBackend(Desktop& desktop, const std::string& title, const IconImage& icon,
                  HostActions* host = nullptr);

// Asks the window of RunSdlBackend to come to the front, restored if it is
// minimized. Safe from any thread; does nothing while no window is open.
void RequestSdlWindowRaise();

}  // namespace zentavo
