#include "resources/pictures.h"

#include "resources/pixel_art.h"

namespace zentavo {

const Bitmap& Bitmap1() {
  static const Bitmap bitmap = DecodePixelArt(kBitmap1Art);
  return bitmap;
}

const Bitmap& ProgramIcon() {
  static const Bitmap icon = DecodePixelArt(kProgramIconArt);
  return icon;
}

}  // namespace zentavo
