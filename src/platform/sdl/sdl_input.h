#pragma once

#include <SDL.h>

#include "platform/desktop.h"

// The one place where SDL's events become the desktop's input events.
namespace zentavo {

// What an event asks of the event loop beyond the input it carried.
// kCopyText and kSaveScreen are Ctrl+C and Ctrl+S, which the desktop never
// sees.
enum class EventEffect { kNone, kRepresent, kQuit, kCopyText, kSaveScreen };

// Delivers e to desktop; mouse positions are divided by the window's scale
// and kept on the screen, as a pointer on the old desktop always was.
EventEffect DeliverSdlEvent(const SDL_Event& e, int scale, Desktop& desktop);

}  // namespace zentavo
