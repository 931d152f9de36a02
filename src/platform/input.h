#pragma once

// Input events in the desktop's own terms; each backend translates its
// platform's events into these in one place.
namespace zentavo {

enum class MouseButton { kLeft, kRight };

enum class Key {
  kEscape,
  kReturn,
  kSpace,
  kTab,
  kLeft,
  kRight,
  kUp,
  kDown,
  kF10,
  kF4,
  kAlt,
  kHome,
  kEnd,
  kPageUp,
  kPageDown,
  kPlus,
  kMinus,
  kDelete,
  kDigit0,
  kDigit1,
  kDigit2,
  kDigit3,
  kDigit4,
  kDigit5,
  kDigit6,
  kDigit7,
  kDigit8,
  kDigit9,
  kOther,
};

// 0..9 for a digit key, -1 for any other key.
constexpr int DigitOfKey(Key key) {
  return key >= Key::kDigit0 && key <= Key::kDigit9
             ? static_cast<int>(key) - static_cast<int>(Key::kDigit0)
             : -1;
}

constexpr Key DigitKey(int digit) {
  return static_cast<Key>(static_cast<int>(Key::kDigit0) + digit);
}

struct KeyMods {
  bool alt = false;
  bool shift = false;
};

}  // namespace zentavo
