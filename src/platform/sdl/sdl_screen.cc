#include "platform/sdl/sdl_screen.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zentavo {
namespace {

// The margin around the scaled screen.
constexpr Uint8 kMarginGrey = 0x20;

// SDL's reason for the last failure; some of its failures leave none.
std::string SdlError() {
  const char* reason = SDL_GetError();
  return reason && *reason ? reason : "SDL gave no reason";
}

Size WindowSize(SDL_Window* window) {
  Size s;
  SDL_GetWindowSize(window, &s.width, &s.height);
  return s;
}

// The part of the window's display that panels and docks leave free.
SDL_Rect WorkArea(SDL_Window* window, Size fallback) {
  SDL_Rect usable{0, 0, fallback.width, fallback.height};
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) {
    usable = {0, 0, fallback.width, fallback.height};
  }
  return usable;
}

// The title bar and borders the window manager adds (none without one).
struct Frame {
  int top = 0, left = 0, bottom = 0, right = 0;
  Size Extra() const { return {left + right, top + bottom}; }
};
Frame FrameOf(SDL_Window* window) {
  Frame f;
  if (SDL_GetWindowBordersSize(window, &f.top, &f.left, &f.bottom, &f.right) != 0) return {};
  return f;
}

bool Fits(Size size, Size frame, const SDL_Rect& area) {
  return size.width + frame.width <= area.w && size.height + frame.height <= area.h;
}

}  // namespace

std::unique_ptr<SdlScreen> SdlScreen::Open(const std::string& title, int width, int height,
                                           const SdlScreenStart& start, std::string* error) {
  std::unique_ptr<SdlScreen> s(new SdlScreen);
  s->screen_ = {width, height};
  // Shown at the screen's own size first: the window manager's frame is
  // known only once it has framed the window.
  s->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                width, height,
                                SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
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
  s->PlaceFirst(start);
  return s;
}

void SdlScreen::PlaceFirst(const SdlScreenStart& start) {
  const Frame frame = FrameOf(window_);
  const SDL_Rect area = WorkArea(window_, screen_);
  Size size;
  bool fullscreen = false;
  const std::optional<HostWindowChoice>& r = start.remembered;
  if (start.scale > 0) {
    size = {screen_.width * start.scale, screen_.height * start.scale};
  } else if (r && r->width >= screen_.width && r->height >= screen_.height &&
             Fits({r->width, r->height}, frame.Extra(), area)) {
    size = {r->width, r->height};
    fullscreen = r->fullscreen;
  } else {
    const int scale = FirstScale({area.w, area.h}, frame.Extra(), screen_);
    size = {screen_.width * scale, screen_.height * scale};
  }
  requested_ = windowed_ = size;
  SDL_SetWindowSize(window_, size.width, size.height);
  // Centred with its frame; a window larger than the area keeps its title
  // bar on the display.
  const int x = area.x + frame.left + std::max(0, (area.w - size.width - frame.Extra().width) / 2);
  const int y = area.y + frame.top + std::max(0, (area.h - size.height - frame.Extra().height) / 2);
  SDL_SetWindowPosition(window_, x, y);
  // A smaller window would cut the screen, and the buttons along its
  // bottom with it. After the position, which SDL sends to the window
  // manager in size hints of their own.
  SDL_SetWindowMinimumSize(window_, screen_.width, screen_.height);
  if (fullscreen) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  started_fullscreen_ = fullscreen;
}

SdlScreen::~SdlScreen() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

ScreenMapping SdlScreen::Mapping() const {
  Size drawable;
  if (SDL_GetRendererOutputSize(renderer_, &drawable.width, &drawable.height) != 0) {
    drawable = WindowSize(window_);
  }
  return MapScreen(WindowSize(window_), drawable, screen_);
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
  // The back buffer is undefined after a present, so every frame fills the
  // margin and copies the whole texture.
  const Rect at = Mapping().placement.area;
  const SDL_Rect dest{at.left, at.top, at.Width(), at.Height()};
  SDL_SetRenderDrawColor(renderer_, kMarginGrey, kMarginGrey, kMarginGrey, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &dest);
  SDL_RenderPresent(renderer_);
}

void SdlScreen::Raise() {
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window_);
  SDL_RaiseWindow(window_);
}

bool SdlScreen::Fullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlScreen::ToggleFullscreen() {
  user_changed_ = true;
  SDL_SetWindowFullscreen(window_, Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlScreen::NoteWindowEvent(const SDL_WindowEvent& e) {
  if (e.event != SDL_WINDOWEVENT_SIZE_CHANGED && e.event != SDL_WINDOWEVENT_RESIZED) return;
  const Size now{e.data1, e.data2};
  // The window manager answers the program's own resize with the same
  // news as a user's; only a size the program did not ask for is theirs.
  if (e.event == SDL_WINDOWEVENT_RESIZED && !(now == requested_)) user_changed_ = true;
  if (!Fullscreen()) windowed_ = now;
}

std::optional<HostWindowChoice> SdlScreen::UserChoice() const {
  const bool fullscreen = Fullscreen();
  if (!user_changed_ && fullscreen == started_fullscreen_) return std::nullopt;
  return HostWindowChoice{windowed_.width, windowed_.height, fullscreen};
}

}  // namespace zentavo
