// zentavo_rgb_dump IN.png OUT.rgb: the pixels of a PNG as raw 8-bit RGB, row
// after row, so that the minimal PNG writer can encode the very screen that
// zentavo-cli rendered.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/png/png_writer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: zentavo_rgb_dump IN.png OUT.rgb\n");
    return 2;
  }
  zentavo::Surface surface;
  std::string error;
  if (!zentavo::ReadPng(argv[1], &surface, &error)) {
    std::fprintf(stderr, "zentavo_rgb_dump: %s\n", error.c_str());
    return 1;
  }
  std::vector<unsigned char> rgb;
  rgb.reserve(surface.pixels().size() * 3);
  for (uint32_t p : surface.pixels()) {
    rgb.push_back(static_cast<unsigned char>(p >> 16));
    rgb.push_back(static_cast<unsigned char>(p >> 8));
    rgb.push_back(static_cast<unsigned char>(p));
  }
  std::FILE* out = std::fopen(argv[2], "wb");
  bool ok = out && std::fwrite(rgb.data(), 1, rgb.size(), out) == rgb.size();
  if (out && std::fclose(out) != 0) ok = false;
  if (!ok) {
    std::fprintf(stderr, "zentavo_rgb_dump: %s: cannot write\n", argv[2]);
    return 1;
  }
  return 0;
}
