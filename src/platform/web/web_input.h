#pragma once

#include <string_view>

#include "platform/input.h"

// The page's mouse buttons and key names in the desktop's terms.
namespace zentavo {

// The DOM's MouseEvent.button: 0 left, 2 right; false for any other.
bool MouseButtonOfPage(int button, MouseButton* out);

// The DOM's KeyboardEvent.key name ("Escape", "ArrowLeft", " ", ...).
Key KeyOfPage(std::string_view name);

// Ctrl+C and Ctrl+S, which go to the host's actions and never to the desktop.
enum class HostKey { kNone, kCopyText, kSaveScreen };
HostKey HostKeyOfPage(std::string_view name, bool ctrl, KeyMods mods);

}  // namespace zentavo
