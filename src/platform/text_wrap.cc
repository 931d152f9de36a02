/*
 * Packs words greedily into the current line and pushes that line when the next word does not fit.
 * With max_chars 4, "ab cdefgh" gives "ab", "cdef", "gh"; runs of spaces shrink to one.
 */
#include "platform/text_wrap.h"

namespace zentavo {

std::vector<std::string> WrapText(std::string_view text, int max_chars) {
  std::vector<std::string> lines;
  // A limit of 0 would cut nothing off a long word, and the inner loop would never end.
  if (max_chars < 1) max_chars = 1;
  std::string line;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    size_t end = i;
    while (end < text.size() && text[end] != ' ') ++end;
    std::string_view word = text.substr(i, end - i);
    i = end;
    if (word.empty()) break;
    while (!word.empty()) {
      size_t needed = line.empty() ? word.size() : line.size() + 1 + word.size();
      if (needed <= static_cast<size_t>(max_chars)) {
        if (!line.empty()) line += ' ';
        line += word;
        word = {};
      } else if (line.empty()) {
        line = std::string(word.substr(0, max_chars));
        word.remove_prefix(max_chars);
        lines.push_back(line);
        line.clear();
      } else {
        lines.push_back(line);
        line.clear();
      }
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace zentavo
