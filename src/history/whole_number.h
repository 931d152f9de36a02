#pragma once

#include <string>

namespace zentavo {

// A whole decimal number within [low, high].
bool ParseNumber(const std::string& text, long low, long high, int* out);

}  // namespace zentavo
