#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/geometry.h"
#include "platform/host_window_choice.h"
#include "platform/icon_image.h"
#include "platform/sdl/sdl_scale.h"
#include "platform/surface.h"

// One resizable SDL window showing a surface at the largest whole-number
// scale that fits it, centred on a plain margin, pixels kept square and
// sharp.
namespace zentavo {

// What the first size of the window comes from, the first that applies:
// scale (above 0), a remembered choice that still fits the work area, the
// largest scale whose framed window fits it.
struct SdlScreenStart {
  int scale = 0;
  std::optional<HostWindowChoice> remembered;
};

class SdlScreen {
 public:
  // Opens the window centred in the work area of its display. nullptr with
  // a message on failure.
  static std::unique_ptr<SdlScreen> Open(const std::string& title, int width, int height,
                                         const SdlScreenStart& start, std::string* error);
  ~SdlScreen();
  SdlScreen(const SdlScreen&) = delete;
  SdlScreen& operator=(const SdlScreen&) = delete;

  // Where the screen is in the window at this moment.
  ScreenMapping Mapping() const;
  // The picture that the host desktop shows for the window (task bar,
  // window list, its frame's corner).
  void SetIcon(const IconImage& icon);
  // Asks the host desktop to iconify the window; while a mouse button is
  // held, once it is released (ButtonReleased).
  void Minimize();
  // Called after each button release SDL reports.
  void ButtonReleased();
  // Copies the part changed of screen into the window's texture.
  void Upload(const Surface& screen, Rect changed);
  // Shows the texture.
  void Present();
  // Brings the window to the front of the host desktop, restored if it was
  // minimized.
  void Raise();
  // F11: fullscreen on the window's display, or back to the window.
  void ToggleFullscreen();
  // Follows the host's resizes, to tell the user's from the program's own.
  void NoteWindowEvent(const SDL_WindowEvent& e);
  // How the user left the window; nullopt when they changed neither its
  // size nor fullscreen in this run.
  std::optional<HostWindowChoice> UserChoice() const;

 private:
  SdlScreen() = default;
  bool Fullscreen() const;
  void PlaceFirst(const SdlScreenStart& start);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  Size screen_;
  Size requested_;  // the size the program last gave the window
  Size windowed_;   // the size last seen while not fullscreen
  bool started_fullscreen_ = false;
  bool user_changed_ = false;
  bool minimize_on_release_ = false;
};

}  // namespace zentavo
