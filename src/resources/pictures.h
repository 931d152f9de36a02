#pragma once

#include "platform/bitmap.h"
#include "platform/icon_image.h"

namespace zentavo {

// "BITMAP_1": the 165 x 166 picture of the main window.
const Bitmap& Bitmap1();
// The program icon, 32 x 32.
const Bitmap& ProgramIcon();
// The program icon as the host desktop shows it (window icon, icon theme):
// the ground around the ball, all that the edges reach through the ground
// colour, is transparent; the light grey inside the ball stays.
IconImage ProgramIconImage();

}  // namespace zentavo
