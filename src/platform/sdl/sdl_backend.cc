#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <cstdio>
#include <memory>

#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_screen.h"

namespace zentavo {
namespace {

void CopyToClipboard(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0)
    std::fprintf(stderr, "zentavo: the clipboard did not take the text: %s\n", SDL_GetError());
}

// Waits for events (an idle program uses no CPU), hands every event at hand
// to the desktop, and only then paints and presents once for all of them.
// False when SDL can no longer deliver events.
bool PumpEvents(Desktop& desktop, SdlScreen& screen, HostActions* host) {
  while (!desktop.quit_requested()) {
    SDL_Event e;
    if (!SDL_WaitEvent(&e)) {
      std::fprintf(stderr, "zentavo: waiting for events failed: %s\n", SDL_GetError());
      return false;
    }
    bool represent = false;
    do {
      EventEffect effect = DeliverSdlEvent(e, screen.scale(), desktop);
      if (effect == EventEffect::kQuit) return true;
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
  }
  return true;
}

}  // namespace

int RunSdlBackend(Desktop& desktop, const std::string& title, HostActions* host) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "zentavo: cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  int status = 0;
  {
    std::string error;
    std::unique_ptr<SdlScreen> screen =
        SdlScreen::Open(title, desktop.screen().width(), desktop.screen().height(), &error);
    if (screen) {
      // No text is typed anywhere; this keeps input methods out of the way.
      SDL_StopTextInput();
      desktop.Update();
      screen->Upload(desktop.screen(), desktop.screen().Bounds());
      screen->Present();
      if (!PumpEvents(desktop, *screen, host)) status = 1;
    } else {
      std::fprintf(stderr, "zentavo: %s\n", error.c_str());
      status = 1;
    }
  }
  SDL_Quit();
  return status;
}

}  // namespace zentavo
