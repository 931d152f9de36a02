/*
 * Pads a number on the left for column printing; a minus sign counts towards width.
 */
#include "shell/number_text.h"

namespace zentavo {

std::string RightAligned(int value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) >= width) return digits;
  return std::string(width - digits.size(), ' ') + digits;
}

}  // namespace zentavo
