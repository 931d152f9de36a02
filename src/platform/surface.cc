#include "platform/surface.h"

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstring>

namespace zentavo {

namespace {

// Gives a large block all its pages in one call. Touching a fresh block
// page by page takes one fault per page, and a screen is 300 pages: on a
// virtual machine those faults cost more than painting the screen. Where
// the call is not offered nothing changes but the time.
void PopulatePages(void* begin, size_t bytes) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
  constexpr size_t kWorthIt = 64 * 1024;
  if (bytes < kWorthIt) return;
  const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const uintptr_t first = (reinterpret_cast<uintptr_t>(begin) + page - 1) & ~(page - 1);
  const uintptr_t last = (reinterpret_cast<uintptr_t>(begin) + bytes) & ~(page - 1);
  if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
#else
  (void)begin;
  (void)bytes;
#endif
}

}  // namespace

Surface::Surface(int width, int height, Color fill) : width_(width), height_(height) {
  const size_t count = static_cast<size_t>(width) * height;
  pixels_.reserve(count);
  PopulatePages(pixels_.data(), count * sizeof(uint32_t));
  pixels_.assign(count, fill.Packed());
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
  source = Rect::FromSize(source.left + (dest.left - dx), source.top + (dest.top - dy),
                          dest.Width(), dest.Height());

  const size_t row_bytes = static_cast<size_t>(dest.Width()) * sizeof(uint32_t);
  // A copy within one surface may overlap: walk the rows away from the
  // destination so that no source row is overwritten before it is read.
  const bool upward = &src == this && dest.top > source.top;
  for (int i = 0; i < dest.Height(); ++i) {
    const int row = upward ? dest.Height() - 1 - i : i;
    std::memmove(Row(dest.top + row) + dest.left, src.Row(source.top + row) + source.left,
                 row_bytes);
  }
}

}  // namespace zentavo
