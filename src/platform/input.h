#pragma once

// Input events in the desktop's own terms; each backend translates its
// platform's events into these in one place.
namespace zentavo {

enum class MouseButton { kLeft, kRight };

enum class Key {
  kEscape, kReturn, kSpace, kTab, kLeft, kRight, kUp, kDown, kF10, kF4, kAlt, kOther,
};

struct KeyMods {
  bool alt = false;
  bool shift = false;
};

}  // namespace zentavo
