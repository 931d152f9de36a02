/*
 * Holds a picture as one packed 32-bit word per pixel and fills or copies rectangles of it row by
 * row. Both operations first cut their area to what exists and return quietly if nothing is left,
 * so callers may pass rectangles that hang over an edge.
 */
#include "platform/surface.h"

#include <algorithm>
#include <cstring>

namespace zentavo {

Surface::Surface(int width, int height, Color fill) : width_(width), height_(height) {
  pixels_.assign(static_cast<size_t>(width) * height, fill.Packed());
}

void Surface::Fill(const Rect& r, Color c) {
  const Rect cut = r.Intersect(Bounds());
  if (cut.Empty()) return;
  const uint32_t packed = c.Packed();
  const int width = cut.Width();
  for (int y = cut.top; y < cut.bottom; ++y) std::fill_n(Row(y) + cut.left, width, packed);
}

void Surface::Blit(const Surface& src, const Rect& from, Point dest_origin) {
  Rect source = from.Intersect(src.Bounds());
  if (source.Empty()) return;
  const int dx = dest_origin.x + (source.left - from.left);
  const int dy = dest_origin.y + (source.top - from.top);
  const Rect dest = Rect::FromSize(dx, dy, source.Width(), source.Height()).Intersect(Bounds());
  if (dest.Empty()) return;
  // What was cut from dest is skipped in the source too: with dx = -3, dest.left is 0 and reading
  // starts three columns further in.
  source = Rect::FromSize(source.left + (dest.left - dx), source.top + (dest.top - dy),
                          dest.Width(), dest.Height());

  const size_t row_bytes = static_cast<size_t>(dest.Width()) * sizeof(uint32_t);
  // A copy within one surface may overlap: walk the rows away from the
  // destination so that no source row is overwritten before it is read.
  const bool upward = &src == this && dest.top > source.top;
  for (int i = 0; i < dest.Height(); ++i) {
    const int row = upward ? dest.Height() - 1 - i : i;
    // memmove, because a sideways copy within one row overlaps itself.
    std::memmove(Row(dest.top + row) + dest.left, src.Row(source.top + row) + source.left,
                 row_bytes);
  }
}

}  // namespace zentavo
