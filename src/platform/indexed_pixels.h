#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/color.h"
#include "platform/surface.h"

// A surface of few colours as a palette and one index per pixel, packed as
// an indexed-colour PNG stores its rows. Every picture the windows draw
// holds a handful of colours, and an index takes a fraction of the bytes of
// an RGB pixel, so such a file is smaller and quicker to compress.
namespace zentavo {

struct IndexedPixels {
  int width = 0;
  int height = 0;
  // 4 when the palette has at most 16 colours, else 8.
  int bit_depth = 8;
  // At most 256 colours, in the order they first appear, row by row from
  // the top, each row from the left: the same pixels always give the same
  // palette and the same indices.
  std::vector<Color> palette;
  // height rows of row_bytes() each; with 4 bits the first pixel of a pair
  // is the high half of its byte, and an odd row ends in a zero half.
  std::vector<uint8_t> rows;

  size_t row_bytes() const { return (static_cast<size_t>(width) * bit_depth + 7) / 8; }
  const uint8_t* Row(int y) const { return rows.data() + static_cast<size_t>(y) * row_bytes(); }
};

// The surface as indexed pixels; nothing when it holds more than 256
// colours or no pixel at all.
std::optional<IndexedPixels> IndexPixels(const Surface& s);

}  // namespace zentavo
