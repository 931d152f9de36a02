#include "platform/sdl/sdl_screen.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zentavo {
namespace {

// Where the window goes and how large it is drawn, from the part of the
// display that panels and docks leave free.
SDL_Rect Placement(int width, int height, int* scale) {
  SDL_Rect usable{0, 0, width, height};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, width, height};
  *scale = std::max(1, std::min(usable.w / width, usable.h / height));
  int w = width * *scale;
  int h = height * *scale;
  // A screen no larger than the window puts it at the display's origin.
  return {usable.x + std::max(0, (usable.w - w) / 2), usable.y + std::max(0, (usable.h - h) / 2), w,
          h};
}

// SDL's reason for the last failure; some of its failures leave none.
std::string SdlError() {
  const char* reason = SDL_GetError();
  return reason && *reason ? reason : "SDL gave no reason";
}

}  // namespace

std::unique_ptr<SdlScreen> SdlScreen::Open(const std::string& title, int width, int height,
                                           std::string* error) {
  std::unique_ptr<SdlScreen> s(new SdlScreen);
  SDL_Rect at = Placement(width, height, &s->scale_);
  s->window_ = SDL_CreateWindow(title.c_str(), at.x, at.y, at.w, at.h, SDL_WINDOW_SHOWN);
  if (!s->window_) {
    *error = "cannot open a window: " + SdlError();
    return nullptr;
  }
  s->renderer_ = SDL_CreateRenderer(s->window_, -1, SDL_RENDERER_ACCELERATED);
  // Displays without graphics hardware (Xvfb, remote sessions) still get
  // the software renderer.
  if (!s->renderer_) s->renderer_ = SDL_CreateRenderer(s->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!s->renderer_) {
    *error = "cannot draw in the window: " + SdlError();
    return nullptr;
  }
  // Nearest neighbour: each screen pixel becomes a sharp scale x scale block.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  // RGB888 is SDL's 0x00RRGGBB word, the surface's own layout.
  s->texture_ = SDL_CreateTexture(s->renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                  width, height);
  if (!s->texture_) {
    *error = "cannot make the screen texture: " + SdlError();
    return nullptr;
  }
  return s;
}

SdlScreen::~SdlScreen() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

void SdlScreen::SetIcon(const IconImage& icon) {
  const Surface& pixels = icon.pixels;
  std::vector<uint32_t> argb(pixels.pixels().size());
  for (size_t i = 0; i < argb.size(); ++i) {
    argb[i] = static_cast<uint32_t>(icon.alpha[i]) << 24 | pixels.pixels()[i];
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      argb.data(), pixels.width(), pixels.height(), 32,
      pixels.width() * static_cast<int>(sizeof(uint32_t)), SDL_PIXELFORMAT_ARGB8888);
  // Without an icon the window still works; the desktop shows its own.
  if (!surface) return;
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

void SdlScreen::Minimize() {
  // A window unmapped under a held button never gets its release (X ends
  // the pointer grab with the mapping), and SDL, still counting the button
  // as down, then drops the next press as no change: the first click after
  // the window came back did nothing. The minimize box acts on the press,
  // so the window waits for the release.
  if (SDL_GetMouseState(nullptr, nullptr) != 0) {
    minimize_on_release_ = true;
    return;
  }
  SDL_MinimizeWindow(window_);
}

void SdlScreen::ButtonReleased() {
  if (!minimize_on_release_ || SDL_GetMouseState(nullptr, nullptr) != 0) return;
  minimize_on_release_ = false;
  SDL_MinimizeWindow(window_);
}

void SdlScreen::Upload(const Surface& screen, Rect changed) {
  Rect r = changed.Intersect(screen.Bounds());
  if (r.Empty()) return;
  SDL_Rect area{r.left, r.top, r.Width(), r.Height()};
  const uint32_t* first = screen.Row(r.top) + r.left;
  SDL_UpdateTexture(texture_, &area, first, screen.width() * static_cast<int>(sizeof(uint32_t)));
}

void SdlScreen::Present() {
  // The back buffer is undefined after a present, so every frame copies the
  // whole texture.
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void SdlScreen::Raise() {
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window_);
  SDL_RaiseWindow(window_);
}

}  // namespace zentavo
