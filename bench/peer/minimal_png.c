/* The least a program can do to write a 640 x 480 screen as a PNG: read the
 * raw RGB pixels, hand them to libpng row by row with the settings of the
 * analyzer's own writer (8-bit RGB, no interlace, the Sub filter and zlib
 * level 1, no ancillary chunks), and exit. Its time is the floor for
 * `zentavo-cli render`, so it stores the file as durably as the render
 * does: into a temporary beside the target, synced, renamed over the
 * target, and the directory synced.
 *
 * usage: zentavo_minimal_png PIXELS.rgb OUT.png
 */
#include <fcntl.h>
#include <libgen.h>
#include <png.h>
#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

enum { kWidth = 640, kHeight = 480, kRowBytes = kWidth * 3 };

static unsigned char pixels[kHeight][kRowBytes];

static int ReadPixels(const char* path) {
  FILE* in = fopen(path, "rb");
  if (!in) return 0;
  const size_t got = fread(pixels, 1, sizeof pixels, in);
  fclose(in);
  return got == sizeof pixels;
}

static int WritePng(FILE* out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, NULL, NULL, NULL);
  png_infop info = png ? png_create_info_struct(png) : NULL;
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return 0;
  }
  png_init_io(png, out);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_compression_level(png, 1);
  png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < kHeight; ++y) png_write_row(png, pixels[y]);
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
    fprintf(stderr, "usage: zentavo_minimal_png PIXELS.rgb OUT.png\n");
    return 2;
  }
  if (!ReadPixels(argv[1])) {
    fprintf(stderr, "zentavo_minimal_png: %s: not %d bytes of RGB pixels\n", argv[1],
            kHeight * kRowBytes);
    return 1;
  }
  if (!StorePng(argv[2])) {
    fprintf(stderr, "zentavo_minimal_png: %s: cannot write\n", argv[2]);
    return 1;
  }
  return 0;
}
