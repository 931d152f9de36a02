#pragma once

#include <cstdint>

// An RGB colour of three 8-bit components, and the fixed colours that the
// windows draw with.
namespace zentavo {

struct Color {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;

#if defined(__EMSCRIPTEN__)
  // In the browser a packed pixel is the canvas's own R G B A bytes, opaque,
  // so that the screen goes to the canvas as it is, without a copy in
  // another byte order.
  constexpr uint32_t Packed() const {
    return 0xFF000000u | (uint32_t{b} << 16) | (uint32_t{g} << 8) | r;
  }
  static constexpr Color FromPacked(uint32_t p) {
    return {static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p >> 16)};
  }
#else
  constexpr uint32_t Packed() const { return (uint32_t{r} << 16) | (uint32_t{g} << 8) | b; }
  static constexpr Color FromPacked(uint32_t p) {
    return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p)};
  }
#endif
  friend constexpr bool operator==(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
  }
  friend constexpr bool operator!=(Color a, Color b) { return !(a == b); }
};

namespace colors {
inline constexpr Color kLightGrey{192, 192, 192};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kPurple{127, 0, 127};
inline constexpr Color kDarkBlue{0, 0, 127};
inline constexpr Color kMagenta{255, 0, 255};
inline constexpr Color kGreen{0, 127, 0};
inline constexpr Color kDarkRed{127, 0, 0};
inline constexpr Color kGrey{127, 127, 127};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kViolet{127, 0, 255};
inline constexpr Color kBrightGreen{0, 255, 0};
inline constexpr Color kOrange{255, 127, 0};
inline constexpr Color kCyan{0, 255, 255};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kDarkGrey{128, 128, 128};
}  // namespace colors

}  // namespace zentavo
