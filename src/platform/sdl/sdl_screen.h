#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/geometry.h"
#include "platform/icon_image.h"
#include "platform/surface.h"

// One SDL window showing a surface at a whole-number scale, pixels kept
// square and sharp.
namespace zentavo {

class SdlScreen {
 public:
  // Opens the window, centred in the display's usable area at the largest
  // scale that fits it (at least 1). nullptr with a message on failure.
  static std::unique_ptr<SdlScreen> Open(const std::string& title, int width, int height,
                                         std::string* error);
  ~SdlScreen();
  SdlScreen(const SdlScreen&) = delete;
  SdlScreen& operator=(const SdlScreen&) = delete;

  int scale() const { return scale_; }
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

 private:
  SdlScreen() = default;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int scale_ = 1;
  bool minimize_on_release_ = false;
};

}  // namespace zentavo
