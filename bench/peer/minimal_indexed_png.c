/* The least a program can do to write a 640 x 480 screen as the indexed
 * PNG that the analyzer writes: read the raw RGB pixels, give each colour
 * an index in the order the colours first appear (row by row, each from
 * the left), pack the indices 4 bits a pixel when 16 colours suffice and 8
 * otherwise, hand the rows to libpng with the analyzer's settings (the
 * palette, no filter, zlib level 5, no interlace, no ancillary chunks),
 * and exit. It stores the file as durably as the render does: into a
 * temporary beside the target, synced, renamed over the target, and the
 * directory synced. A screen of more than 256 colours is refused.
 *
 * usage: zentavo_minimal_indexed_png PIXELS.rgb OUT.png
 */
#include <fcntl.h>
#include <libgen.h>
#include <png.h>
#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

enum { kWidth = 640, kHeight = 480, kRowBytes = kWidth * 3, kMaxColours = 256 };

static unsigned char pixels[kHeight][kRowBytes];
static unsigned char indices[kHeight][kWidth];
static png_color palette[kMaxColours];
static int colours;
static int bit_depth;

static int ReadPixels(const char* path) {
  FILE* in = fopen(path, "rb");
  if (!in) return 0;
  const size_t got = fread(pixels, 1, sizeof pixels, in);
  fclose(in);
  return got == sizeof pixels;
}

/* The palette, searched from the start for each new run of a colour; 0 when
 * the screen holds more colours than a palette can. */
static int IndexPixels(void) {
  int last = -1;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const unsigned char* p = &pixels[y][3 * x];
      if (last < 0 || palette[last].red != p[0] || palette[last].green != p[1] ||
          palette[last].blue != p[2]) {
        for (last = 0; last < colours; ++last) {
          if (palette[last].red == p[0] && palette[last].green == p[1] &&
              palette[last].blue == p[2]) break;
        }
        if (last == colours) {
          if (colours == kMaxColours) return 0;
          palette[colours].red = p[0];
          palette[colours].green = p[1];
          palette[colours].blue = p[2];
          ++colours;
        }
      }
      indices[y][x] = (unsigned char)last;
    }
  }
  bit_depth = colours <= 16 ? 4 : 8;
  if (bit_depth == 4) {
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; x += 2) {
        indices[y][x / 2] = (unsigned char)(indices[y][x] << 4 | indices[y][x + 1]);
      }
    }
  }
  return 1;
}

static int WritePng(FILE* out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, NULL, NULL, NULL);
  png_infop info = png ? png_create_info_struct(png) : NULL;
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return 0;
  }
  png_init_io(png, out);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 5);
  png_set_IHDR(png, info, kWidth, kHeight, bit_depth, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette, colours);
  png_write_info(png, info);
  for (int y = 0; y < kHeight; ++y) png_write_row(png, indices[y]);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return fflush(out) == 0 && fsync(fileno(out)) == 0;
}

static int SyncDirectoryOf(const char* path) {
  char copy[4096];
  snprintf(copy, sizeof copy, "%s", path);
  const int fd = open(dirname(copy), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const int synced = fd >= 0 && fsync(fd) == 0;
  if (fd >= 0) close(fd);
  return synced;
}

static int StorePng(const char* path) {
  char temporary[4096];
  if (snprintf(temporary, sizeof temporary, "%s.XXXXXX", path) >= (int)sizeof temporary) return 0;
  const int fd = mkstemp(temporary);
  if (fd < 0) return 0;
  /* mkstemp's 0600 becomes the mode of any new file, as the render's does. */
  const mode_t mask = umask(0);
  umask(mask);
  FILE* out = fchmod(fd, 0666 & ~mask) == 0 ? fdopen(fd, "wb") : NULL;
  int stored = out && WritePng(out);
  if (out ? fclose(out) != 0 : close(fd) != 0) stored = 0;
  if (stored && rename(temporary, path) != 0) stored = 0;
  if (!stored) {
    unlink(temporary);
    return 0;
  }
  return SyncDirectoryOf(path);
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: zentavo_minimal_indexed_png PIXELS.rgb OUT.png\n");
    return 2;
  }
  if (!ReadPixels(argv[1])) {
    fprintf(stderr, "zentavo_minimal_indexed_png: %s: not %d bytes of RGB pixels\n", argv[1],
            kHeight * kRowBytes);
    return 1;
  }
  if (!IndexPixels()) {
    fprintf(stderr, "zentavo_minimal_indexed_png: %s: more than %d colours\n", argv[1],
            kMaxColours);
    return 1;
  }
  if (!StorePng(argv[2])) {
    fprintf(stderr, "zentavo_minimal_indexed_png: %s: cannot write\n", argv[2]);
    return 1;
  }
  return 0;
}
