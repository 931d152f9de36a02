/*
 * Accepts a text only when strtol consumes all of it and the value lies within the range.
 */
#include "history/whole_number.h"

#include <cerrno>
#include <cstdlib>

namespace zentavo {

bool ParseNumber(const std::string& text, long low, long high, int* out) {
  // Nine characters at most, 999999999, keep the value inside a 32-bit int for the cast below.
  if (text.empty() || text.size() > 9) return false;
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || end != text.c_str() + text.size() || v < low || v > high) return false;
  *out = static_cast<int>(v);
  return true;
}

}  // namespace zentavo
