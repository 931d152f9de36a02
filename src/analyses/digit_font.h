#pragma once

#include <array>
#include <cstdint>

namespace zentavo {

// The 3 x 7 dot-matrix digits of the random number generator, stored as the
// seven non-empty row patterns and, per digit, one pattern index per row.
struct DigitFont {
  static constexpr int kRows = 7;
  static constexpr int kColumns = 3;

  // Pattern p lights the binary digits of p + 1, the leftmost cell highest.
  static constexpr std::array<uint8_t, 7> kRowPatterns{1, 2, 3, 4, 5, 6, 7};
  // Top row first.
  static constexpr std::array<std::array<uint8_t, kRows>, 10> kDigitRows{{
      {6, 4, 4, 4, 4, 4, 6},  // 0
      {1, 1, 1, 1, 1, 1, 1},  // 1
      {6, 4, 0, 1, 3, 3, 6},  // 2
      {6, 4, 0, 2, 0, 4, 6},  // 3
      {3, 4, 4, 6, 0, 0, 0},  // 4
      {6, 3, 3, 6, 0, 4, 6},  // 5
      {6, 4, 3, 3, 6, 4, 6},  // 6
      {6, 0, 0, 1, 1, 3, 3},  // 7
      {6, 4, 6, 1, 6, 4, 6},  // 8
      {6, 4, 6, 0, 0, 4, 6},  // 9
  }};

  // digit 0..9, row 0..6 (top first), column 0..2 (left first).
  static constexpr bool Lit(int digit, int row, int column) {
    const int bits = kRowPatterns[kDigitRows[digit][row]];
    return (bits >> (kColumns - 1 - column)) & 1;
  }
};

}  // namespace zentavo
