#include "platform/indexed_pixels.h"

#include <array>
#include <cstring>

namespace zentavo {

namespace {

constexpr size_t kMaxColours = 256;

// The colours seen so far and their indices, in an open-addressed table
// four times the largest palette, so a probe rarely passes a second slot.
class ColourIndex {
 public:
  // The index of packed, given the next free one when it is new; -1 when
  // the palette is already full.
  int Find(uint32_t packed, std::vector<Color>* palette) {
    size_t slot = Hash(packed);
    while (used_[slot]) {
      if (keys_[slot] == packed) return indices_[slot];
      slot = (slot + 1) % kSlots;
    }
    if (palette->size() == kMaxColours) return -1;
    used_[slot] = true;
    keys_[slot] = packed;
    indices_[slot] = static_cast<uint8_t>(palette->size());
    palette->push_back(Color::FromPacked(packed));
    return indices_[slot];
  }

 private:
  static constexpr size_t kSlots = 4 * kMaxColours;
  static size_t Hash(uint32_t packed) { return (packed * 2654435761u) >> 22; }  // 10 bits

  std::array<uint32_t, kSlots> keys_{};
  std::array<uint8_t, kSlots> indices_{};
  std::array<bool, kSlots> used_{};
};

// Two 8-bit indices to a byte, in place: each byte written lies at or
// before the bytes it is read from.
void PackFourBits(IndexedPixels* out) {
  const size_t width = static_cast<size_t>(out->width);
  const size_t packed_row = (width + 1) / 2;
  uint8_t* rows = out->rows.data();
  for (int y = 0; y < out->height; ++y) {
    const uint8_t* from = rows + y * width;
    uint8_t* to = rows + y * packed_row;
    size_t x = 0;
    for (; x + 2 <= width; x += 2) *to++ = static_cast<uint8_t>(from[x] << 4 | from[x + 1]);
    if (x < width) *to = static_cast<uint8_t>(from[x] << 4);
  }
  out->rows.resize(packed_row * out->height);
}

}  // namespace

std::optional<IndexedPixels> IndexPixels(const Surface& s) {
  if (s.width() <= 0 || s.height() <= 0) return std::nullopt;
  IndexedPixels out;
  out.width = s.width();
  out.height = s.height();
  out.rows.resize(static_cast<size_t>(s.width()) * s.height());
  ColourIndex index;
  uint8_t* to = out.rows.data();
  // Runs of one colour are long in every window, so the colour just seen
  // answers most pixels without a look into the table, and eight of them
  // at a time where all eight are that colour.
  uint32_t last = s.Row(0)[0];
  int last_index = index.Find(last, &out.palette);
  const int width = s.width();
  for (int y = 0; y < s.height(); ++y) {
    const uint32_t* row = s.Row(y);
    int x = 0;
    while (x < width) {
      if (x + 8 <= width) {
        uint32_t differs = 0;
        for (int k = 0; k < 8; ++k) differs |= row[x + k] ^ last;
        if (differs == 0) {
          std::memset(to, last_index, 8);
          to += 8;
          x += 8;
          continue;
        }
      }
      const int end = x + 8 <= width ? x + 8 : width;
      for (; x < end; ++x) {
        if (row[x] != last) {
          last = row[x];
          last_index = index.Find(last, &out.palette);
          if (last_index < 0) return std::nullopt;
        }
        *to++ = static_cast<uint8_t>(last_index);
      }
    }
  }
  if (out.palette.size() <= 16) {
    out.bit_depth = 4;
    PackFourBits(&out);
  }
  return out;
}

}  // namespace zentavo
