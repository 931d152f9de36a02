#pragma once

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface.h"

// What any PNG reader sees in a file the writer made: libpng's own decoder,
// from memory, to opaque RGB, and the header fields a reader goes by.
namespace zentavo::testing {

struct DecodedPng {
  bool ok = false;
  Surface pixels;
  int bit_depth = 0;
  int colour_type = 0;  // 2 RGB, 3 palette
  std::vector<Color> palette;
};

inline uint32_t BigEndian32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

inline DecodedPng DecodePng(const std::vector<uint8_t>& bytes) {
  DecodedPng out;
  if (bytes.size() < 33) return out;
  out.bit_depth = bytes[24];
  out.colour_type = bytes[25];
  // Chunks after the signature: length, type, data, CRC.
  for (size_t at = 8; at + 12 <= bytes.size();) {
    const uint32_t length = BigEndian32(bytes, at);
    if (std::string(bytes.begin() + at + 4, bytes.begin() + at + 8) == "PLTE") {
      for (uint32_t i = 0; i + 3 <= length; i += 3) {
        const size_t p = at + 8 + i;
        out.palette.push_back(Color{bytes[p], bytes[p + 1], bytes[p + 2]});
      }
    }
    at += 12 + length;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return out;
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return out;
  }
  Surface s(static_cast<int>(image.width), static_cast<int>(image.height));
  for (int y = 0; y < s.height(); ++y) {
    for (int x = 0; x < s.width(); ++x) {
      const png_byte* p = rgb.data() + (static_cast<size_t>(y) * s.width() + x) * 3;
      s.Set(x, y, Color{p[0], p[1], p[2]});
    }
  }
  out.pixels = std::move(s);
  out.ok = true;
  return out;
}

}  // namespace zentavo::testing
