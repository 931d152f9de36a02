#pragma once

#include "platform/bitmap.h"

namespace zentavo {

// "BITMAP_1": the 165 x 166 picture of the main window.
const Bitmap& Bitmap1();
// The program icon, 32 x 32.
const Bitmap& ProgramIcon();

}  // namespace zentavo
