// Writes the program icon as a PNG of a given square size for the desktop's
// icon theme:
//
//   gen_icons SIZE OUT.png
//
// The 32 x 32 pixel art is enlarged by the largest whole factor that fits,
// each art pixel becoming a solid block, and centred on the art's own ground
// colour, transparent like the ground around the ball. A fractional factor
// would have to blend or double some rows and not others, and pixel art
// would stop looking like itself.
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "platform/png/png_writer.h"
#include "platform/surface.h"
#include "resources/pictures.h"

namespace {

constexpr long kLargestSize = 1024;

zentavo::IconImage EnlargedIcon(int size) {
  const zentavo::IconImage art = zentavo::ProgramIconImage();
  const int art_width = art.pixels.width();
  const int art_height = art.pixels.height();
  const int factor = size / art_width;
  // The corner pixel is the ground the ball stands on; the margin is
  // ground too, and as transparent.
  zentavo::IconImage icon{zentavo::Surface(size, size, art.pixels.At(0, 0)),
                          std::vector<uint8_t>(static_cast<size_t>(size) * size, 0)};
  const int left = (size - art_width * factor) / 2;
  const int top = (size - art_height * factor) / 2;
  for (int y = 0; y < size; ++y) {
    const int art_y = y - top;
    for (int x = 0; x < size; ++x) {
      const int art_x = x - left;
      if (art_x < 0 || art_y < 0 || art_x >= art_width * factor || art_y >= art_height * factor) {
        continue;
      }
      const int ax = art_x / factor;
      const int ay = art_y / factor;
      icon.pixels.Set(x, y, art.pixels.At(ax, ay));
      icon.alpha[static_cast<size_t>(y) * size + x] =
          art.alpha[static_cast<size_t>(ay) * art_width + ax];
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
    std::cerr << "gen_icons: SIZE must be a whole number from " << art_size << " to "
              << kLargestSize << ", not '" << argv[1] << "'\n";
    return 2;
  }
  std::string error;
  if (!zentavo::WritePng(argv[2], EnlargedIcon(static_cast<int>(size)), &error)) {
    std::cerr << "gen_icons: " << error << "\n";
    return 1;
  }
  return 0;
}
