#pragma once

#include <string>

// Numbers as the windows print them in their fixed-width columns.
namespace zentavo {

// The decimal digits of value with leading spaces up to width characters;
// a longer text is returned whole.
std::string RightAligned(int value, int width);

}  // namespace zentavo
