#include "platform/sdl/sdl_input.h"

namespace zentavo {
namespace {

Key KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE: return Key::kEscape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::kReturn;
    case SDLK_SPACE: return Key::kSpace;
    case SDLK_TAB: return Key::kTab;
    case SDLK_LEFT: return Key::kLeft;
    case SDLK_RIGHT: return Key::kRight;
    case SDLK_UP: return Key::kUp;
    case SDLK_DOWN: return Key::kDown;
    case SDLK_F10: return Key::kF10;
    case SDLK_F4: return Key::kF4;
    case SDLK_LALT:
    case SDLK_RALT: return Key::kAlt;
    case SDLK_HOME: return Key::kHome;
    case SDLK_END: return Key::kEnd;
    case SDLK_DELETE: return Key::kDelete;
    case SDLK_PAGEUP: return Key::kPageUp;
    case SDLK_PAGEDOWN: return Key::kPageDown;
    // '+' shares its key with '=' on common layouts.
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS: return Key::kPlus;
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return Key::kMinus;
    // SDL numbers the keypad's 0 after its 9, so it cannot join the keypad range below.
    case SDLK_KP_0: return Key::kDigit0;
    default: break;
  }
  if (code >= SDLK_0 && code <= SDLK_9) return DigitKey(code - SDLK_0);
  if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return DigitKey(code - SDLK_KP_1 + 1);
  // Every other key still counts: Alt+X must not open the menu bar when
  // Alt comes up.
  return Key::kOther;
}

// For any other button, returns false and leaves *button unset, so callers must test the result
// before they read it.
bool ButtonOf(Uint8 sdl_button, MouseButton* button) {
  if (sdl_button == SDL_BUTTON_LEFT) {
    *button = MouseButton::kLeft;
  } else if (sdl_button == SDL_BUTTON_RIGHT) {
    *button = MouseButton::kRight;
  } else {
    return false;
  }
  return true;
}

bool& DownFlag(SdlPointer& pointer, MouseButton button) {
  return button == MouseButton::kLeft ? pointer.left_down : pointer.right_down;
}

void DeliverPress(const SDL_MouseButtonEvent& e, SdlPointer& pointer, Desktop& desktop) {
  MouseButton button;
  if (!ButtonOf(e.button, &button)) return;
  const std::optional<Point> at = ScreenPixelAt(pointer.mapping, {e.x, e.y});
  DownFlag(pointer, button) = at.has_value();
  if (at) desktop.MouseDown(*at, button);
}

// A release ends what its press began, wherever the pointer has gone.
void DeliverRelease(const SDL_MouseButtonEvent& e, SdlPointer& pointer, Desktop& desktop) {
  MouseButton button;
  if (!ButtonOf(e.button, &button) || !DownFlag(pointer, button)) return;
  DownFlag(pointer, button) = false;
  desktop.MouseUp(NearestScreenPixel(pointer.mapping, {e.x, e.y}), button);
}

// What the host desktop did with the window.
EventEffect DeliverWindowEvent(Uint8 event, Desktop& desktop) {
  switch (event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: desktop.HostWindowHidden(); return EventEffect::kNone;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_FOCUS_GAINED: desktop.HostWindowShown(); return EventEffect::kNone;
    // The window's pixels may be gone (uncovered, restored): show them again.
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED: desktop.HostWindowShown(); return EventEffect::kRepresent;
    // Resized, maximized or made fullscreen: the screen moves and scales.
    case SDL_WINDOWEVENT_SIZE_CHANGED: return EventEffect::kRepresent;
    // The close box or a window manager's Alt+F4: the program may ask first.
    case SDL_WINDOWEVENT_CLOSE: desktop.RequestClose(); return EventEffect::kNone;
    default: return EventEffect::kNone;
  }
}

}  // namespace

EventEffect DeliverSdlEvent(const SDL_Event& e, SdlPointer& pointer, Desktop& desktop) {
  switch (e.type) {
    // With the window's close left to the desktop, only a signal (SIGTERM at
    // logout, SIGINT from a terminal) quits: no time to ask.
    case SDL_QUIT: return EventEffect::kQuit;
    case SDL_WINDOWEVENT: return DeliverWindowEvent(e.window.event, desktop);
    case SDL_MOUSEBUTTONDOWN: DeliverPress(e.button, pointer, desktop); return EventEffect::kNone;
    case SDL_MOUSEBUTTONUP: DeliverRelease(e.button, pointer, desktop); return EventEffect::kNone;
    case SDL_MOUSEMOTION:
      desktop.MouseMove(NearestScreenPixel(pointer.mapping, {e.motion.x, e.motion.y}));
      return EventEffect::kNone;
    case SDL_KEYDOWN: {
      const Uint16 mod = e.key.keysym.mod;
      // The window's own key, whatever else is held; the old desktop had
      // no use for F11.
      if (e.key.keysym.sym == SDLK_F11) {
        return e.key.repeat ? EventEffect::kNone : EventEffect::kToggleFullscreen;
      }
      if ((mod & KMOD_CTRL) && !(mod & (KMOD_ALT | KMOD_SHIFT))) {
        // A held chord acts once.
        if (e.key.keysym.sym == SDLK_c)
          return e.key.repeat ? EventEffect::kNone : EventEffect::kCopyText;
        if (e.key.keysym.sym == SDLK_s)
          return e.key.repeat ? EventEffect::kNone : EventEffect::kSaveScreen;
      }
      Key key = KeyOf(e.key.keysym.sym);
      // A held Alt repeats; it is still one press for "Alt alone".
      if (key == Key::kAlt && e.key.repeat) return EventEffect::kNone;
      KeyMods mods;
      mods.alt = (mod & KMOD_ALT) != 0;
      mods.shift = (mod & KMOD_SHIFT) != 0;
      desktop.KeyDown(key, mods);
      return EventEffect::kNone;
    }
    case SDL_KEYUP:
      if (e.key.keysym.sym != SDLK_F11) desktop.KeyUp(KeyOf(e.key.keysym.sym));
      return EventEffect::kNone;
    default: return EventEffect::kNone;
  }
}

}  // namespace zentavo
