#include "platform/canvas.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "platform/font.h"

namespace zentavo {

namespace {

// A pen of width w covers -(w-1)/2 .. w/2 around each path pixel.
int ReachBefore(int width) { return (width - 1) / 2; }
int ReachAfter(int width) { return width / 2; }

// One row of a glyph cell: bit 5 of bits is the leftmost pixel. Branchless,
// as ink and paper alternate unpredictably along a row.
inline void PutGlyphRow(uint32_t* cell, unsigned bits, uint32_t ink, uint32_t paper) {
  const uint32_t flip = ink ^ paper;
  for (int px = 0; px < font::kCellWidth; ++px) {
    const uint32_t on = (bits >> (font::kCellWidth - 1 - px)) & 1u;
    cell[px] = paper ^ (flip & (0u - on));
  }
}

}  // namespace

Canvas::Canvas(Surface& surface, Rect clip)
    : surface_(surface), clip_(clip.Intersect(surface.Bounds())) {}

void Canvas::FillRect(const Rect& r, Color c) { surface_.Fill(r.Intersect(clip_), c); }

void Canvas::FillClipped(int64_t left, int64_t top, int64_t right, int64_t bottom, Color color) {
  left = std::max<int64_t>(left, clip_.left);
  top = std::max<int64_t>(top, clip_.top);
  right = std::min<int64_t>(right, clip_.right);
  bottom = std::min<int64_t>(bottom, clip_.bottom);
  if (left >= right || top >= bottom) return;
  surface_.Fill({static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                 static_cast<int>(bottom)},
                color);
}

void Canvas::DrawLine(int x1, int y1, int x2, int y2, PenStyle style, int width, Color color) {
  // The old platform drew a zero-width pen one pixel wide, and a styled pen
  // wider than one pixel solid.
  width = std::max(width, 1);
  const bool dotted = style == PenStyle::kDotted && width == 1;
  if (x1 == x2 && y1 == y2) return;  // the end point is excluded: nothing left
  DrawPathLine(x1, y1, x2, y2, dotted, width, color);
}

// Bresenham along the major axis: step i has the minor offset i * dm / dM
// rounded to nearest, halves toward the start. Only the steps whose stamp
// can reach the clip along the major axis are walked, so a line running far
// outside costs nothing. A solid pen fills each run of steps that share a
// minor offset as one rectangle, so a straight line is a single fill.
void Canvas::DrawPathLine(int x1, int y1, int x2, int y2, bool dotted, int width, Color color) {
  const int64_t dx = int64_t{x2} - x1;
  const int64_t dy = int64_t{y2} - y1;
  const bool x_major = std::llabs(dx) >= std::llabs(dy);
  const int64_t major = x_major ? std::llabs(dx) : std::llabs(dy);
  const int64_t minor = x_major ? std::llabs(dy) : std::llabs(dx);
  const int64_t major_start = x_major ? x1 : y1;
  const int64_t minor_start = x_major ? y1 : x1;
  const int major_sign = (x_major ? dx : dy) < 0 ? -1 : 1;
  const int minor_sign = (x_major ? dy : dx) < 0 ? -1 : 1;
  const int before = ReachBefore(width);
  const int after = ReachAfter(width);

  // Steps whose stamp overlaps the clip along the major axis.
  const int64_t clip_lo = (x_major ? clip_.left : clip_.top) - int64_t{after};
  const int64_t clip_hi = (x_major ? clip_.right : clip_.bottom) - 1 + int64_t{before};
  const int64_t first =
      std::max<int64_t>(major_sign > 0 ? clip_lo - major_start : major_start - clip_hi, 0);
  const int64_t last =
      std::min<int64_t>(major_sign > 0 ? clip_hi - major_start : major_start - clip_lo, major - 1);
  if (first > last) return;

  const uint32_t packed = color.Packed();
  // Stamps of the steps from..to (inclusive), all at minor offset `offset`.
  auto fill_run = [&](int64_t from, int64_t to, int64_t offset) {
    int64_t a = major_start + major_sign * from;
    int64_t b = major_start + major_sign * to;
    if (a > b) std::swap(a, b);
    const int64_t m = minor_start + minor_sign * offset;
    if (width > 1) {
      if (x_major) {
        FillClipped(a - before, m - before, b + after + 1, m + after + 1, color);
      } else {
        FillClipped(m - before, a - before, m + after + 1, b + after + 1, color);
      }
      return;
    }
    // One pixel wide: a span along the major axis, written directly.
    const int64_t lo = std::max<int64_t>(a, x_major ? clip_.left : clip_.top);
    const int64_t hi = std::min<int64_t>(b, (x_major ? clip_.right : clip_.bottom) - 1);
    if (x_major) {
      if (m < clip_.top || m >= clip_.bottom || lo > hi) return;
      std::fill_n(surface_.Row(static_cast<int>(m)) + lo, hi - lo + 1, packed);
    } else {
      if (m < clip_.left || m >= clip_.right) return;
      for (int64_t y = lo; y <= hi; ++y) surface_.Row(static_cast<int>(y))[m] = packed;
    }
  };

  if (minor == 0 && !dotted) {  // horizontal or vertical: one rectangle
    fill_run(first, last, 0);
    return;
  }
  if (minor == 0) {
    // Dotted and straight: the grids of the charts. Only a one-pixel pen is
    // dotted, so the steps first..last already lie inside the clip.
    const int64_t m = minor_start;
    if (m < (x_major ? clip_.top : clip_.left) || m >= (x_major ? clip_.bottom : clip_.right)) {
      return;
    }
    if (x_major) {
      uint32_t* row = surface_.Row(static_cast<int>(m));
      for (int64_t i = first; i <= last; ++i)
        if ((i & 3) < 2) row[major_start + major_sign * i] = packed;
    } else {
      for (int64_t i = first; i <= last; ++i)
        if ((i & 3) < 2) surface_.Row(static_cast<int>(major_start + major_sign * i))[m] = packed;
    }
    return;
  }

  // num = 2*i*minor + major - 1 - offset*2*major stays in [0, 2*major).
  const int64_t two_major = 2 * major;
  int64_t offset = 0;
  int64_t num = major - 1;
  if (first > 0) {
    // The product passes 64 bits only far beyond 16-bit coordinates.
    const __int128 start_num = static_cast<__int128>(2) * first * minor + major - 1;
    offset = static_cast<int64_t>(start_num / two_major);
    num = static_cast<int64_t>(start_num % two_major);
  }
  int64_t run_start = first;
  for (int64_t i = first; i <= last; ++i) {
    if (dotted && (i & 3) < 2) fill_run(i, i, offset);
    num += 2 * minor;
    if (num >= two_major) {
      num -= two_major;
      if (!dotted) fill_run(run_start, i, offset);
      run_start = i + 1;
      ++offset;
    }
  }
  if (!dotted && run_start <= last) fill_run(run_start, last, offset);
}

void Canvas::DrawFrame(int x1, int y1, int x2, int y2, int width, Color color) {
  DrawLine(x1, y1, x2, y1, PenStyle::kSolid, width, color);
  DrawLine(x2, y1, x2, y2, PenStyle::kSolid, width, color);
  DrawLine(x2, y2, x1, y2, PenStyle::kSolid, width, color);
  DrawLine(x1, y2, x1, y1, PenStyle::kSolid, width, color);
}

void Canvas::DrawFilledBox(int left, int top, int right, int bottom, int width, Color color) {
  // The old platform took a box given corner to corner in any order.
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  if (left == right || top == bottom) return;
  FillClipped(left, top, right, bottom, colors::kLightGrey);
  const int r = right - 1;
  const int b = bottom - 1;
  DrawLine(left, top, r, top, PenStyle::kSolid, width, color);
  DrawLine(r, top, r, b, PenStyle::kSolid, width, color);
  DrawLine(r, b, left, b, PenStyle::kSolid, width, color);
  DrawLine(left, b, left, top, PenStyle::kSolid, width, color);
}

void Canvas::PutText(int x, int y, std::string_view text, int count, TextWeight weight) {
  const int64_t n = std::clamp<int64_t>(count, 0, static_cast<int64_t>(text.size()));
  const int64_t top = std::max<int64_t>(y, clip_.top);
  const int64_t bottom = std::min<int64_t>(int64_t{y} + font::kCellHeight, clip_.bottom);
  if (top >= bottom || n == 0) return;
  // Only the cells that reach into the clip horizontally.
  const int64_t w = font::kCellWidth;
  const int64_t first = clip_.left > x ? (int64_t{clip_.left} - x) / w : 0;
  const int64_t end =
      clip_.right > x ? std::min<int64_t>(n, (int64_t{clip_.right} - x + w - 1) / w) : 0;
  const uint32_t ink = text_color_.Packed();
  const uint32_t paper = text_background_.Packed();
  // Row by row across a chunk of cells, so that each screen row is written
  // in one pass; the glyphs of the chunk are looked up once.
  constexpr int64_t kChunk = 64;
  std::array<const uint8_t*, kChunk> glyphs;
  for (int64_t chunk = first; chunk < end; chunk += kChunk) {
    const int64_t chunk_end = std::min(end, chunk + kChunk);
    for (int64_t i = chunk; i < chunk_end; ++i) {
      const unsigned char c = static_cast<unsigned char>(text[static_cast<size_t>(i)]);
      glyphs[i - chunk] = weight == TextWeight::kBold ? font::GlyphBold(c) : font::Glyph(c);
    }
    for (int64_t py = top; py < bottom; ++py) {
      uint32_t* row = surface_.Row(static_cast<int>(py));
      for (int64_t i = chunk; i < chunk_end; ++i) {
        const unsigned bits = glyphs[i - chunk][py - y];
        const int64_t cell_x = x + i * w;
        if (cell_x >= clip_.left && cell_x + w <= clip_.right) {
          PutGlyphRow(row + cell_x, bits, ink, paper);
          continue;
        }
        const int64_t left = std::max<int64_t>(cell_x, clip_.left);
        const int64_t right = std::min<int64_t>(cell_x + w, clip_.right);
        for (int64_t px = left; px < right; ++px) {
          const unsigned mask = 1u << (font::kCellWidth - 1 - (px - cell_x));
          row[px] = (bits & mask) ? ink : paper;
        }
      }
    }
  }
}

void Canvas::DrawBitmap(int x, int y, const Bitmap& bitmap) {
  const Rect dest = Rect::FromSize(x, y, bitmap.width(), bitmap.height()).Intersect(clip_);
  if (dest.Empty()) return;
  surface_.Blit(bitmap, dest.Offset(-x, -y), {dest.left, dest.top});
}

}  // namespace zentavo
