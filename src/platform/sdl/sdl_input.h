#pragma once

#include <SDL.h>

#include "platform/desktop.h"
#include "platform/sdl/sdl_scale.h"

// The one place where SDL's events become the desktop's input events.
namespace zentavo {

// What an event asks of the event loop beyond the input it carried.
// kCopyText and kSaveScreen are Ctrl+C and Ctrl+S, kToggleFullscreen is
// F11: keys the desktop never sees.
enum class EventEffect { kNone, kRepresent, kQuit, kCopyText, kSaveScreen, kToggleFullscreen };

// The pointer between events: where the screen is in the window now, and
// which buttons went down on the screen rather than in the margin.
struct SdlPointer {
  ScreenMapping mapping;
  bool left_down = false;
  bool right_down = false;
};

// Delivers e to desktop. A press in the margin around the screen does
// nothing, nor does its release; other positions are mapped to the screen
// pixel under them and kept on the screen, as a pointer on the old desktop
// always was.
EventEffect DeliverSdlEvent(const SDL_Event& e, SdlPointer& pointer, Desktop& desktop);

}  // namespace zentavo
