#pragma once

// How the user last left the program's window on the host desktop, for the
// next start: its size when not fullscreen, and whether it was fullscreen.
namespace zentavo {

struct HostWindowChoice {
  int width = 0;
  int height = 0;
  bool fullscreen = false;
  friend bool operator==(const HostWindowChoice& a, const HostWindowChoice& b) {
    return a.width == b.width && a.height == b.height && a.fullscreen == b.fullscreen;
  }
};

}  // namespace zentavo
