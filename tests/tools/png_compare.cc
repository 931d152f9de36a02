// Compares two PNG files by their decoded pixels, whatever their colour
// type, bit depth or compression.
//
//   png_compare A.png B.png
//
// Prints the first differing pixel and the count. Exit status: 0 equal
// pixels, 1 different pixels or sizes, 2 a file could not be read.
#include <png.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct Image {
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  std::vector<png_byte> rgb;
};

bool Read(const char* path, Image* out) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path)) {
    std::fprintf(stderr, "%s: %s\n", path, image.message);
    return false;
  }
  image.format = PNG_FORMAT_RGB;
  out->rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out->rgb.data(), 0, nullptr)) {
    std::fprintf(stderr, "%s: %s\n", path, image.message);
    png_image_free(&image);
    return false;
  }
  out->width = image.width;
  out->height = image.height;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: png_compare A.png B.png\n");
    return 2;
  }
  Image a, b;
  if (!Read(argv[1], &a) || !Read(argv[2], &b)) return 2;
  if (a.width != b.width || a.height != b.height) {
    std::printf("sizes differ: %ux%u and %ux%u\n", a.width, a.height, b.width, b.height);
    return 1;
  }
  long differing = 0;
  for (size_t i = 0; i < a.rgb.size(); i += 3) {
    if (std::memcmp(&a.rgb[i], &b.rgb[i], 3) == 0) continue;
    if (differing++ == 0) {
      const size_t pixel = i / 3;
      std::printf("first difference at %zu,%zu: %02x%02x%02x and %02x%02x%02x\n",
                  pixel % a.width, pixel / a.width, a.rgb[i], a.rgb[i + 1], a.rgb[i + 2],
                  b.rgb[i], b.rgb[i + 1], b.rgb[i + 2]);
    }
  }
  if (differing) std::printf("%ld pixels differ\n", differing);
  return differing ? 1 : 0;
}
