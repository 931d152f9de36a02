// Compares a screen dump in X Window Dump format (what Xvfb keeps in its
// -fbdir file) with a PNG, pixel for pixel.
//
//   xwd_compare [--crop X,Y,W,H] [--ignore L,T,R,B]... SCREEN.xwd EXPECTED.png [ACTUAL.png]
//
// --crop compares only that part of the screen (a window's inside); the
// places --ignore names are then relative to it.
// Prints the first differing pixels and their count. When they differ and
// ACTUAL.png is given, the screen is written there to be looked at.
// Exit status: 0 equal, 1 different, 2 a file could not be read or written.
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

// The readers leave pixels.size() equal to width * height, and pixel (x, y) is at y * width + x.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, row after row
};

// The fixed part of an XWDFileHeader: 25 big-endian 32-bit fields.
enum XwdField {
  // Each value is the field's index in the header, so the order must match the file; kNColors is
  // 19, and fields 20 to 24 are read but not named.
  kHeaderSize,
  kFileVersion,
  kPixmapFormat,
  kPixmapDepth,
  kPixmapWidth,
  kPixmapHeight,
  kXOffset,
  kByteOrder,
  kBitmapUnit,
  kBitmapBitOrder,
  kBitmapPad,
  kBitsPerPixel,
  kBytesPerLine,
  kVisualClass,
  kRedMask,
  kGreenMask,
  kBlueMask,
  kBitsPerRgb,
  kColormapEntries,
  kNColors,
  kFieldCount = 25,
};
constexpr uint32_t kXwdVersion = 7;
constexpr uint32_t kZPixmap = 2;
constexpr uint32_t kMsbFirst = 1;
constexpr size_t kXwdColorSize = 12;

uint32_t BigEndian32(const unsigned char* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

// The 8-bit value of the channel that mask selects in pixel.
uint32_t Channel(uint32_t pixel, uint32_t mask) {
  // Without a set bit the search below for the lowest one would not end.
  if (mask == 0) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1)) ++shift;
  // The channel's largest value, by which it is stretched to 0..255. With mask 0xF800, shift is 11
  // and max is 31, so pixel 0x8000 gives 16 * 255 / 31 = 131.
  uint32_t max = mask >> shift;
  return ((pixel & mask) >> shift) * 255 / max;
}

bool ReadXwd(const std::string& path, Image* out, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = path + ": cannot be opened";
    return false;
  }
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  if (data.size() < kFieldCount * 4) {
    *error = path + ": not an XWD file (too short)";
    return false;
  }
  uint32_t h[kFieldCount];
  for (int i = 0; i < kFieldCount; ++i) h[i] = BigEndian32(&data[i * 4]);
  if (h[kFileVersion] != kXwdVersion || h[kPixmapFormat] != kZPixmap) {
    *error = path + ": only version 7 ZPixmap XWD files are read";
    return false;
  }
  const uint32_t bpp = h[kBitsPerPixel];
  if (bpp != 24 && bpp != 32) {
    *error = path + ": " + std::to_string(bpp) + " bits per pixel; only 24 and 32 are read";
    return false;
  }
  // Held in 64 bits so that the products and sums below cannot wrap around.
  const uint64_t width = h[kPixmapWidth], height = h[kPixmapHeight], stride = h[kBytesPerLine];
  // Pixels follow the header, whose stated size may exceed the 100 fixed bytes, and the colour
  // table: a size of 160 with 256 colours puts them at 160 + 256 * 12 = 3232.
  const uint64_t start = uint64_t{h[kHeaderSize]} + uint64_t{h[kNColors]} * kXwdColorSize;
  // These tests keep the pixel loop inside data: a row must fit in its stride (800 pixels at 32
  // bits need 3200 bytes), and the last row must end within the file. The limit of 32768 a side
  // also lets width * height fit an int, as main needs.
  if (width == 0 || height == 0 || width > 32768 || height > 32768 || stride < width * bpp / 8 ||
      h[kHeaderSize] < kFieldCount * 4 || start + stride * height > data.size()) {
    *error = path + ": XWD header does not match the file's size";
    return false;
  }
  const bool msb_first = h[kByteOrder] == kMsbFirst;
  const int bytes = static_cast<int>(bpp / 8);
  out->width = static_cast<int>(width);
  out->height = static_cast<int>(height);
  out->pixels.resize(width * height);
  for (uint64_t y = 0; y < height; ++y) {
    // Stepping by stride passes over padding at the end of a row.
    const unsigned char* row = &data[start + y * stride];
    for (uint64_t x = 0; x < width; ++x) {
      const unsigned char* p = row + x * bytes;
      uint32_t v = 0;
      for (int i = 0; i < bytes; ++i) {
        // Byte i of the value goes to bits 8 * i and up. Bytes 12 34 56 in MSB-first order and 56
        // 34 12 in the other order both give 0x123456.
        v |= uint32_t{p[msb_first ? bytes - 1 - i : i]} << (8 * i);
      }
      out->pixels[y * width + x] =
          Channel(v, h[kRedMask]) << 16 | Channel(v, h[kGreenMask]) << 8 | Channel(v, h[kBlueMask]);
    }
  }
  return true;
}

bool ReadPng(const std::string& path, Image* out, std::string* error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    *error = path + ": " + image.message;
    return false;
  }
  // Set between the two calls: the first fills in the size, and the format chosen here fixes
  // PNG_IMAGE_SIZE and the conversion to three bytes per pixel.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    *error = path + ": " + image.message;
    png_image_free(&image);
    return false;
  }
  out->width = static_cast<int>(image.width);
  out->height = static_cast<int>(image.height);
  out->pixels.resize(rgb.size() / 3);
  for (size_t i = 0; i < out->pixels.size(); ++i) {
    out->pixels[i] = uint32_t{rgb[3 * i]} << 16 | uint32_t{rgb[3 * i + 1]} << 8 | rgb[3 * i + 2];
  }
  return true;
}

bool WritePng(const std::string& path, const Image& img, std::string* error) {
  std::vector<png_byte> rgb;
  rgb.reserve(img.pixels.size() * 3);
  for (uint32_t p : img.pixels) {
    rgb.push_back(static_cast<png_byte>(p >> 16));
    rgb.push_back(static_cast<png_byte>(p >> 8));
    rgb.push_back(static_cast<png_byte>(p));
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(img.width);
  image.height = static_cast<png_uint_32>(img.height);
  image.format = PNG_FORMAT_RGB;
  // A row stride of 0 means rows packed without gaps, as rgb is filled.
  if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr)) {
    *error = path + ": " + image.message;
    return false;
  }
  return true;
}

// Prints the first differences and returns how many pixels differ.
// A part of the screen left out of the comparison: left, top, right and
// bottom, the right and bottom excluded.
struct Ignored {
  int left = 0, top = 0, right = 0, bottom = 0;
  // Half open, so 0,0,10,10 covers 100 pixels, and a rectangle whose right is not greater than its
  // left covers none.
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// Requires images of equal size, since expected is indexed with the screen's width; main checks
// that first. Differences after the tenth are counted but not printed.
long CountDifferences(const Image& screen, const Image& expected,
                      const std::vector<Ignored>& ignored) {
  constexpr long kShown = 10;
  long count = 0;
  for (int y = 0; y < screen.height; ++y) {
    for (int x = 0; x < screen.width; ++x) {
      bool skip = false;
      for (const Ignored& r : ignored) skip = skip || r.Contains(x, y);
      if (skip) continue;
      uint32_t a = screen.pixels[static_cast<size_t>(y) * screen.width + x];
      uint32_t b = expected.pixels[static_cast<size_t>(y) * screen.width + x];
      if (a == b) continue;
      if (count < kShown) {
        std::printf("(%d, %d): screen #%06X, expected #%06X\n", x, y, static_cast<unsigned>(a),
                    static_cast<unsigned>(b));
      }
      ++count;
    }
  }
  return count;
}

// The part of image at (x, y) of size w x h; false when it reaches outside.
bool Crop(const Image& image, int x, int y, int w, int h, Image* out) {
  if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > image.width || y + h > image.height) {
    return false;
  }
  out->width = w;
  out->height = h;
  out->pixels.clear();
  for (int row = y; row < y + h; ++row) {
    const auto first = image.pixels.begin() + static_cast<long>(row) * image.width + x;
    out->pixels.insert(out->pixels.end(), first, first + w);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int crop[4] = {0, 0, 0, 0};
  const bool cropped = argc >= 3 && std::string(argv[1]) == "--crop";
  if (cropped) {
    if (std::sscanf(argv[2], "%d,%d,%d,%d", &crop[0], &crop[1], &crop[2], &crop[3]) != 4) {
      std::fprintf(stderr, "xwd_compare: --crop takes X,Y,W,H\n");
      return 2;
    }
    argc -= 2;
    argv += 2;
  }
  // Leading "--ignore L,T,R,B" options leave parts of the screen out, for
  // what the two programs draw from different clocks.
  std::vector<Ignored> ignored;
  while (argc >= 3 && std::string(argv[1]) == "--ignore") {
    Ignored r;
    if (std::sscanf(argv[2], "%d,%d,%d,%d", &r.left, &r.top, &r.right, &r.bottom) != 4) {
      std::fprintf(stderr, "xwd_compare: --ignore takes L,T,R,B\n");
      return 2;
    }
    ignored.push_back(r);
    argc -= 2;
    argv += 2;
  }
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr,
                 "usage: xwd_compare [--crop X,Y,W,H] [--ignore L,T,R,B]... SCREEN.xwd EXPECTED.png "
                 "[ACTUAL.png]\n");
    return 2;
  }
  Image screen, expected;
  std::string error;
  if (!ReadXwd(argv[1], &screen, &error) || !ReadPng(argv[2], &expected, &error)) {
    std::fprintf(stderr, "xwd_compare: %s\n", error.c_str());
    return 2;
  }
  if (cropped) {
    Image part;
    if (!Crop(screen, crop[0], crop[1], crop[2], crop[3], &part)) {
      std::printf("the crop %d,%d %d x %d is not inside the %d x %d screen\n", crop[0], crop[1],
                  crop[2], crop[3], screen.width, screen.height);
      return 1;
    }
    screen = std::move(part);
  }
  if (screen.width != expected.width || screen.height != expected.height) {
    std::printf("sizes differ: screen %d x %d, expected %d x %d\n", screen.width, screen.height,
                expected.width, expected.height);
  } else {
    long count = CountDifferences(screen, expected, ignored);
    if (count == 0) return 0;
    std::printf("%ld of %d pixels differ\n", count, screen.width * screen.height);
  }
  if (argc == 4 && !WritePng(argv[3], screen, &error)) {
    std::fprintf(stderr, "xwd_compare: %s\n", error.c_str());
    return 2;
  }
  return 1;
}
