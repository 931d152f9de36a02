// Writes the program icon as a PNG of a given square size for the desktop's
// icon theme:
//
//   gen_icons SIZE OUT.png
//
// The 32 x 32 pixel art is enlarged by the largest whole factor that fits,
// each art pixel becoming a solid block, and centred on the art's own ground
// colour. A fractional factor would have to blend or double some rows and
// not others, and pixel art would stop looking like itself.
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/png/png_writer.h"
#include "platform/surface.h"
#include "resources/pictures.h"

namespace {

constexpr long kLargestSize = 1024;

zentavo::Surface EnlargedIcon(int size) {
  const zentavo::Bitmap& art = zentavo::ProgramIcon();
  const int factor = size / art.width();
  // The corner pixel is the ground the ball stands on.
  zentavo::Surface icon(size, size, art.At(0, 0));
  const int left = (size - art.width() * factor) / 2;
  const int top = (size - art.height() * factor) / 2;
  for (int y = 0; y < art.height(); ++y) {
    for (int x = 0; x < art.width(); ++x) {
      icon.Fill(zentavo::Rect::FromSize(left + x * factor, top + y * factor, factor, factor),
                art.At(x, y));
    }
  }
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: gen_icons SIZE OUT.png\n";
    return 2;
  }
  const int art_size = zentavo::ProgramIcon().width();
  char* end = nullptr;
  errno = 0;
  const long size = std::strtol(argv[1], &end, 10);
  if (errno != 0 || *end != '\0' || size < art_size || size > kLargestSize) {
    std::cerr << "gen_icons: SIZE must be a whole number from " << art_size << " to " << kLargestSize
              << ", not '" << argv[1] << "'\n";
    return 2;
  }
  std::string error;
  if (!zentavo::WritePng(argv[2], EnlargedIcon(static_cast<int>(size)), &error)) {
    std::cerr << "gen_icons: " << error << "\n";
    return 1;
  }
  return 0;
}
