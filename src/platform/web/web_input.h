#pragma once

#include <string_view>

#include "platform/input.h"

// The page's mouse buttons and key names in the desktop's terms.
namespace zentavo {

// The DOM's MouseEvent.button: 0 left, 2 right; false for any other.
bool MouseButtonOfPage(int button, MouseButton* out);

// The DOM's KeyboardEvent.key name ("Escape", "ArrowLeft", " ", ...).
Key KeyOfPage(std::string_view name);

}  // namespace zentavo
