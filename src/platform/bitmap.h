#pragma once

#include "platform/surface.h"

namespace zentavo {

// A picture drawn pixel for pixel by DrawBitmap.
using Bitmap = Surface;

}  // namespace zentavo
