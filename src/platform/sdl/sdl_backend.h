#pragma once

#include <string>

#include "platform/desktop.h"
#include "platform/host_actions.h"

// The real window: the desktop's screen in one SDL window, fed with the
// user's mouse and keys.
namespace zentavo {

// Shows desktop in a window titled title and pumps events until the
// desktop asks to quit or the user closes the window (both return 0).
// Returns 1, with a message on stderr, when no window can be opened.
// host, when given, answers Ctrl+C (its text goes to the clipboard) and
// Ctrl+S.
int RunSdlBackend(Desktop& desktop, const std::string& title, HostActions* host = nullptr);

}  // namespace zentavo
