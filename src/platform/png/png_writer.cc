#include "platform/png/png_writer.h"

#include <png.h>

#include <cassert>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/indexed_pixels.h"

namespace zentavo {

namespace {

// The settings of an RGB PNG, kept plain so that the output is what any
// minimal libpng program makes with them: 8-bit RGB, no interlace, the Sub
// filter and zlib level 1, no ancillary chunks. Only a picture of more than
// 256 colours is written so; icons add an alpha channel (8-bit RGBA), so
// that a desktop shows through.
void SetRgbHeader(png_structp png, png_infop info, const Surface& s, bool with_alpha) {
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_compression_level(png, 1);
  png_set_IHDR(png, info, static_cast<png_uint_32>(s.width()), static_cast<png_uint_32>(s.height()),
               8, with_alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
}

// An indexed PNG's rows of 4-bit or 8-bit indices pack best unfiltered: a
// filter turns the long runs of one index into runs of zeros either way,
// and only costs time (bench/README.md has the measurements over every
// window's picture). Level 4 is the first to bring every picture under a
// third of its RGB file, the help dialog by a hair (32.5%); level 5 leaves
// a margin (30.7%) for about 0.2 ms more a picture; level 3 leaves the
// help dialog at 36%.
constexpr int kIndexedLevel = 5;

void SetIndexedHeader(png_structp png, png_infop info, const IndexedPixels& indexed,
                      png_color* palette) {
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, kIndexedLevel);
  png_set_IHDR(png, info, static_cast<png_uint_32>(indexed.width),
               static_cast<png_uint_32>(indexed.height), indexed.bit_depth, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  for (size_t i = 0; i < indexed.palette.size(); ++i) {
    palette[i] = {indexed.palette[i].r, indexed.palette[i].g, indexed.palette[i].b};
  }
  png_set_PLTE(png, info, palette, static_cast<int>(indexed.palette.size()));
}

// The pixels of a PNG, and their alpha when it has any.
struct Picture {
  const Surface& pixels;
  const std::vector<uint8_t>* alpha = nullptr;
  int channels() const { return alpha ? 4 : 3; }
};

// The opaque picture as indices when its colours allow it.
std::optional<IndexedPixels> Indexed(const Picture& picture) {
  if (picture.alpha) return std::nullopt;
  return IndexPixels(picture.pixels);
}

struct Sink {
  std::vector<uint8_t>* bytes = nullptr;  // in memory, or
  std::FILE* file = nullptr;              // to a file
  bool failed = false;
  int file_errno = 0;
  std::string message;  // libpng's own error text
};

void WriteBytes(png_structp png, png_bytep data, png_size_t length) {
  Sink* sink = static_cast<Sink*>(png_get_io_ptr(png));
  if (sink->bytes) {
    sink->bytes->insert(sink->bytes->end(), data, data + length);
  } else if (std::fwrite(data, 1, length, sink->file) != length) {
    sink->file_errno = errno;
    png_error(png, "write failed");
  }
}

void FlushBytes(png_structp png) {
  Sink* sink = static_cast<Sink*>(png_get_io_ptr(png));
  if (sink->file) std::fflush(sink->file);
}

void OnError(png_structp png, png_const_charp message) {
  Sink* sink = static_cast<Sink*>(png_get_error_ptr(png));
  sink->message = message;
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// One RGB row of the surface, or RGBA when alpha is given, as libpng takes
// it. Kept out of Encode, whose setjmp makes the compiler reload every
// pointer from memory on each pixel.
__attribute__((noinline)) void PackRow(const uint32_t* src, const uint8_t* alpha, int width, png_byte* out) {
  if (alpha != nullptr) {
    for (int x = 0; x < width; ++x, out += 4) {
      const uint32_t p = src[x];
      out[0] = static_cast<png_byte>(p >> 16);
      out[1] = static_cast<png_byte>(p >> 8);
      out[2] = static_cast<png_byte>(p);
      out[3] = alpha[x];
    }
    return;
  }
  int x = 0;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  // Four pixels make twelve bytes: a byte swap puts each pixel's red,
  // green and blue in the order of the file, and the shifts join them, two
  // stores where byte by byte takes twelve.
  for (; x + 4 <= width; x += 4, out += 12) {
    const uint32_t a = __builtin_bswap32(src[x]) >> 8;
    const uint32_t b = __builtin_bswap32(src[x + 1]) >> 8;
    const uint32_t c = __builtin_bswap32(src[x + 2]) >> 8;
    const uint32_t d = __builtin_bswap32(src[x + 3]) >> 8;
    const uint64_t first = a | uint64_t{b} << 24 | uint64_t{c} << 48;
    const uint32_t last = c >> 16 | d << 8;
    std::memcpy(out, &first, sizeof first);
    std::memcpy(out + sizeof first, &last, sizeof last);
  }
#endif
  for (; x < width; ++x, out += 3) {
    const uint32_t p = src[x];
    out[0] = static_cast<png_byte>(p >> 16);
    out[1] = static_cast<png_byte>(p >> 8);
    out[2] = static_cast<png_byte>(p);
  }
}

// Encodes the picture into sink; false when libpng gave up (sink says why).
bool Encode(const Picture& picture, Sink* sink) {
  const Surface& s = picture.pixels;
  // Found before setjmp, like everything below that must survive a longjmp.
  const std::optional<IndexedPixels> indexed = Indexed(picture);
  std::vector<png_byte> row(indexed ? 0 : static_cast<size_t>(s.width()) * picture.channels());
  png_color palette[256];
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, sink, OnError, OnWarning);
  if (!png) {
    sink->message = "out of memory";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    if (!info && sink->message.empty()) sink->message = "out of memory";
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, sink, WriteBytes, FlushBytes);
  if (indexed) {
    SetIndexedHeader(png, info, *indexed, palette);
    png_write_info(png, info);
    for (int y = 0; y < indexed->height; ++y) {
      png_write_row(png, const_cast<png_bytep>(indexed->Row(y)));
    }
  } else {
    SetRgbHeader(png, info, s, picture.alpha != nullptr);
    png_write_info(png, info);
    for (int y = 0; y < s.height(); ++y) {
      const uint8_t* alpha =
          picture.alpha ? picture.alpha->data() + static_cast<size_t>(y) * s.width() : nullptr;
      PackRow(s.Row(y), alpha, s.width(), row.data());
      png_write_row(png, row.data());
    }
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

bool WritePicture(const std::string& path, const Picture& picture, std::string* error) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    SetError(error, path + ": " + std::strerror(errno));
    return false;
  }
  Sink sink;
  sink.file = file;
  bool ok = Encode(picture, &sink);
  if (std::fclose(file) != 0 && ok) {
    sink.file_errno = errno;
    ok = false;
  }
  if (!ok) {
    SetError(error,
             path + ": " + (sink.file_errno ? std::strerror(sink.file_errno) : sink.message));
  }
  return ok;
}

}  // namespace

std::vector<uint8_t> EncodePng(const Surface& s) {
  std::vector<uint8_t> bytes;
  Sink sink;
  sink.bytes = &bytes;
  if (!Encode(Picture{s}, &sink)) bytes.clear();
  return bytes;
}

bool WritePng(const std::string& path, const Surface& s, std::string* error) {
  return WritePicture(path, Picture{s}, error);
}

bool WritePng(const std::string& path, const IconImage& icon, std::string* error) {
  assert(icon.alpha.size() == icon.pixels.pixels().size() && "one alpha value per pixel");
  return WritePicture(path, Picture{icon.pixels, &icon.alpha}, error);
}

bool ReadPng(const std::string& path, Surface* out, std::string* error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    SetError(error, path + ": " + image.message);
    return false;
  }
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  // Transparent pixels are composed over black, as a viewer would show them
  // on a black background; the system's own images are opaque anyway.
  png_color black{0, 0, 0};
  if (!png_image_finish_read(&image, &black, rgb.data(), 0, nullptr)) {
    SetError(error, path + ": " + image.message);
    png_image_free(&image);
    return false;
  }
  const int width = static_cast<int>(image.width);
  const int height = static_cast<int>(image.height);
  Surface surface(width, height);
  for (int y = 0; y < height; ++y) {
    const png_byte* src = rgb.data() + static_cast<size_t>(y) * width * 3;
    for (int x = 0; x < width; ++x) {
      surface.Set(x, y, Color{src[3 * x], src[3 * x + 1], src[3 * x + 2]});
    }
  }
  *out = std::move(surface);
  return true;
}

}  // namespace zentavo
