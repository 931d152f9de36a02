#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "history/draw_history.h"
#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/surface.h"

// Archives and pixel probes for the tests of the two-year charts.
namespace zentavo::chart_testing {

// The draws each period of the analyzers looks back over, 1 (two years)
// to 5 (six weeks), written out apart from the code's own table.
inline constexpr int kLengths[] = {0, 208, 104, 52, 26, 12};

// The 638 x 440 client area that Paint draws of figures f.
template <typename Figures, void (*Paint)(Canvas&, const Figures&)>
Surface Rendered(const Figures& f) {
  Surface s(638, 440);
  Canvas canvas(s, s.Bounds());
  Paint(canvas, f);
  return s;
}

inline DrawRecord Draw(std::array<uint8_t, 6> numbers) {
  std::sort(numbers.begin(), numbers.end());
  return DrawRecord{numbers};
}

// Six distinct random numbers per draw, now and then a missing draw.
inline std::vector<DrawRecord> RandomArchive(int count, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<uint8_t> pool(42);
  std::iota(pool.begin(), pool.end(), 1);
  std::vector<DrawRecord> archive;
  for (int i = 0; i < count; ++i) {
    if (rng() % 53 == 0) {
      archive.push_back(DrawRecord{});
      continue;
    }
    std::shuffle(pool.begin(), pool.end(), rng);
    std::array<uint8_t, 6> n;
    std::copy_n(pool.begin(), 6, n.begin());
    archive.push_back(Draw(n));
  }
  return archive;
}

// Draw k of the seven that hold every number 1..42 once: 6k+1..6k+6.
inline DrawRecord CycleDraw(int k) {
  const uint8_t b = static_cast<uint8_t>(6 * (k % 7));
  return DrawRecord{{uint8_t(b + 1), uint8_t(b + 2), uint8_t(b + 3), uint8_t(b + 4), uint8_t(b + 5),
                     uint8_t(b + 6)}};
}

// A history of exactly 208 draws whose working row r (1..208) is rows[r-1].
inline DrawHistory FromRows(std::vector<DrawRecord> rows) {
  return DrawHistory::FromArchive(std::move(rows));
}

// The same history with 300 random draws before the two years, so that the
// working copy comes out of a ring that has wrapped.
inline DrawHistory WithOlderDraws(const std::vector<DrawRecord>& rows, unsigned seed) {
  std::vector<DrawRecord> archive = RandomArchive(300, seed);
  archive.insert(archive.end(), rows.begin(), rows.end());
  return DrawHistory::FromArchive(std::move(archive));
}

inline int CountColor(const Surface& s, int x0, int y0, int x1, int y1, Color c) {
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) n += s.At(x, y) == c;
  return n;
}

// The rows y0..y1 of column x in which the colour is c.
inline std::vector<int> RowsOf(const Surface& s, int x, int y0, int y1, Color c) {
  std::vector<int> rows;
  for (int y = y0; y <= y1; ++y)
    if (s.At(x, y) == c) rows.push_back(y);
  return rows;
}

inline std::vector<int> Span(int from, int to) {
  std::vector<int> v(to - from + 1);
  std::iota(v.begin(), v.end(), from);
  return v;
}

// Whether the cells at (x, y) show exactly text in colour fg on light grey,
// compared with the same text put on a clean surface.
inline bool ShowsText(const Surface& s, int x, int y, const std::string& text, Color fg) {
  const int w = 6 * static_cast<int>(text.size());
  Surface reference(w, 13);
  Canvas canvas(reference, reference.Bounds());
  canvas.SetTextBackground(colors::kLightGrey);
  canvas.SetTextColor(fg);
  canvas.PutText(0, 0, text);
  for (int dy = 0; dy < 13; ++dy)
    for (int dx = 0; dx < w; ++dx)
      if (s.At(x + dx, y + dy) != reference.At(dx, dy)) return false;
  return true;
}

}  // namespace zentavo::chart_testing
