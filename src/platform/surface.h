#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/pixel_allocator.h"

// A block of pixels, row after row, each a Color::Packed (0x00RRGGBB; in the
// browser the canvas's R G B A bytes).
namespace zentavo {

using PixelBuffer = std::vector<uint32_t, PixelAllocator<uint32_t>>;

class Surface {
 public:
  Surface() = default;
  Surface(int width, int height, Color fill = colors::kLightGrey);

  int width() const { return width_; }
  int height() const { return height_; }
  Rect Bounds() const { return {0, 0, width_, height_}; }

  uint32_t* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
  const uint32_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
  Color At(int x, int y) const { return Color::FromPacked(Row(y)[x]); }
  void Set(int x, int y, Color c) { Row(y)[x] = c.Packed(); }
  const PixelBuffer& pixels() const { return pixels_; }

  // Fills r, cut to the surface, with one colour: the span fill every
  // primitive ends in.
  void Fill(const Rect& r, Color c);
  // Copies the part of src given by from to dest_origin, cut to both.
  void Blit(const Surface& src, const Rect& from, Point dest_origin);

 private:
  int width_ = 0;
  int height_ = 0;
  PixelBuffer pixels_;
};

}  // namespace zentavo
