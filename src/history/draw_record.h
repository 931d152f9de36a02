#pragma once

#include <array>
#include <cstdint>

namespace zentavo {

// The six numbers of one draw in ascending order; six zeros mark a draw
// whose numbers are not held.
struct DrawRecord {
  std::array<uint8_t, 6> numbers{};

  bool Held() const { return numbers[5] != 0; }
  bool Contains(int n) const {
    for (uint8_t v : numbers)
      if (v == n) return true;
    return false;
  }
  friend bool operator==(const DrawRecord& a, const DrawRecord& b) {
    return a.numbers == b.numbers;
  }
  friend bool operator!=(const DrawRecord& a, const DrawRecord& b) { return !(a == b); }
};

}  // namespace zentavo
