#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/icon_image.h"
#include "platform/surface.h"

// PNG files of surfaces: the screen renders of the command-line program and
// the reference images of tests. The only place that knows libpng.
namespace zentavo {

// Writes s to path as an indexed-colour PNG when it holds at most 256
// colours (4 bits a pixel up to 16 colours, else 8), as an 8-bit RGB PNG
// otherwise; either decodes to exactly the pixels of s. On failure returns
// false and, when error is given, sets it to a message naming the file.
bool WritePng(const std::string& path, const Surface& s, std::string* error);
// Writes an icon as an 8-bit RGBA PNG, its alpha kept.
bool WritePng(const std::string& path, const IconImage& icon, std::string* error);
// The same PNG bytes, in memory; empty when s has no pixels.
std::vector<uint8_t> EncodePng(const Surface& s);
// Reads any PNG that libpng understands into out, as opaque RGB.
bool ReadPng(const std::string& path, Surface* out, std::string* error);

}  // namespace zentavo
