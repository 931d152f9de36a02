#pragma once

#include <cstdint>
#include <vector>

#include "platform/surface.h"

namespace zentavo {

// A picture as a host desktop shows an icon: where alpha is 0 the desktop
// shows through, where it is 255 the pixel shows.
struct IconImage {
  Surface pixels;
  std::vector<uint8_t> alpha;  // one per pixel, row after row
};

}  // namespace zentavo
