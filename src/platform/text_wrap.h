#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zentavo {

// Breaks text into lines of at most max_chars characters at spaces. A word
// longer than a line is broken inside the word, so nothing is ever cut off.
std::vector<std::string> WrapText(std::string_view text, int max_chars);

}  // namespace zentavo
