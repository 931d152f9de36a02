#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_screen.h"

namespace zentavo {
namespace {

void CopyToClipboard(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0)
    std::fprintf(stderr, "zentavo: the clipboard did not take the text: %s\n", SDL_GetError());
}

// Raise requests come from other threads; the mutex keeps them from
// meeting SDL_Quit. The event type is 0 while no window is open.
std::mutex raise_mutex;
Uint32 raise_event = 0;

void AcceptRaiseRequests(bool accept) {
  std::lock_guard<std::mutex> lock(raise_mutex);
  raise_event = 0;
  if (!accept) return;
  const Uint32 type = SDL_RegisterEvents(1);
  if (type != static_cast<Uint32>(-1)) raise_event = type;
}

// SDL falls back to a driver without a screen when it finds no display;
// the program would then run unseen, holding the lock.
bool DriverHasNoScreen() {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (asked && *asked) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// Waits for events (an idle program uses no CPU), hands every event at hand
// to the desktop, and only then paints and presents once for all of them.
// False when SDL can no longer deliver events.
bool PumpEvents(Desktop& desktop, SdlScreen& screen, HostActions* host, WindowCompanion* companion,
                Uint32 companion_event) {
  SdlPointer pointer;
  while (!desktop.quit_requested()) {
    SDL_Event e;
    if (!SDL_WaitEvent(&e)) {
      std::fprintf(stderr, "zentavo: waiting for events failed: %s\n", SDL_GetError());
      return false;
    }
    bool represent = false;
    do {
      if (raise_event != 0 && e.type == raise_event) {
        screen.Raise();
        continue;
      }
      if (companion && e.type == companion_event) {
        companion->Dispatch();
        continue;
      }
      if (companion && e.type == SDL_WINDOWEVENT &&
          (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
           e.window.event == SDL_WINDOWEVENT_FOCUS_LOST))
        companion->HostFocus(e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
      if (e.type == SDL_WINDOWEVENT) screen.NoteWindowEvent(e.window);
      pointer.mapping = screen.Mapping();
      EventEffect effect = DeliverSdlEvent(e, pointer, desktop);
      if (effect == EventEffect::kQuit) return true;
      if (effect == EventEffect::kToggleFullscreen) screen.ToggleFullscreen();
      if (e.type == SDL_MOUSEBUTTONUP) screen.ButtonReleased();
      if (host && effect == EventEffect::kCopyText) CopyToClipboard(host->ClipboardText());
      if (host && effect == EventEffect::kSaveScreen) {
        // The picture must show every event before this one.
        screen.Upload(desktop.screen(), desktop.Update());
        represent = true;
        host->SaveScreen(desktop.screen());
      }
      represent = represent || effect == EventEffect::kRepresent;
    } while (!desktop.quit_requested() && SDL_PollEvent(&e));
    if (desktop.quit_requested()) return true;
    Rect changed = desktop.Update();
    screen.Upload(desktop.screen(), changed);
    if (!changed.Empty() || represent) screen.Present();
    if (companion && !changed.Empty()) companion->ScreenChanged();
  }
  return true;
}

}  // namespace

void RequestSdlWindowRaise() {
  std::lock_guard<std::mutex> lock(raise_mutex);
  if (raise_event == 0) return;
  SDL_Event e{};
  e.type = raise_event;
  SDL_PushEvent(&e);
}

int RunSdlBackend(Desktop& desktop, const std::string& title, const IconImage& icon,
                  HostActions* host_actions, WindowCompanion* companion,
                  const SdlWindowOptions& window) {
  // A click on the window while another program has the focus both brings
  // it forward and acts, as on the desktop inside. SDL would drop a press
  // that comes within 10 ms of the focus, which is every press that gives
  // the focus, and on a busy machine the first press after the window
  // manager hands it back.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Closing the window is a request the desktop answers (it may ask about
  // an unsaved entry), not an end SDL decides.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "zentavo: cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  if (DriverHasNoScreen()) {
    std::fprintf(
        stderr,
        "zentavo: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set "
        "or not reachable); SDL_VIDEODRIVER=offscreen runs without one\n");
    SDL_Quit();
    return 1;
  }
  int status = 0;
  {
    std::string error;
    std::unique_ptr<SdlScreen> screen =
        SdlScreen::Open(title, desktop.screen().width(), desktop.screen().height(),
                        {window.scale, window.remembered}, &error);
    if (screen) {
      screen->SetIcon(icon);
      SdlScreen* host = screen.get();
      desktop.SetHostMinimize([host] { host->Minimize(); });
      // No text is typed anywhere; this keeps input methods out of the way.
      SDL_StopTextInput();
      const Uint32 companion_event = companion ? SDL_RegisterEvents(1) : 0;
      if (companion && companion_event != static_cast<Uint32>(-1)) {
        companion->Start([companion_event] {
          SDL_Event e{};
          e.type = companion_event;
          SDL_PushEvent(&e);
        });
      } else {
        companion = nullptr;
      }
      desktop.Update();
      screen->Upload(desktop.screen(), desktop.screen().Bounds());
      screen->Present();
      if (companion) companion->ScreenChanged();
      // The start-up benchmark times exec to this first frame, exit
      // included, beside a minimal SDL program that does the same.
      const bool first_frame_only = std::getenv("ZENTAVO_EXIT_AFTER_FIRST_FRAME") != nullptr;
      AcceptRaiseRequests(true);
      if (!first_frame_only &&
          !PumpEvents(desktop, *screen, host_actions, companion, companion_event))
        status = 1;
      if (companion) companion->Stop();
      if (window.remember) {
        if (std::optional<HostWindowChoice> chosen = screen->UserChoice()) window.remember(*chosen);
      }
      desktop.SetHostMinimize(nullptr);
      AcceptRaiseRequests(false);
    } else {
      std::fprintf(stderr, "zentavo: %s\n", error.c_str());
      status = 1;
    }
  }
  SDL_Quit();
  return status;
}

}  // namespace zentavo
