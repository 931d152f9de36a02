/*
 * Builds the text pieces from printf-style formatting and draw records.
 */
#include "shell/figures_text.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>

#include "history/draw_dates.h"

namespace zentavo {

std::string Printf(const char* format, ...) {
  char buffer[160];
  va_list args;
  va_start(args, format);
  // vsnprintf bounds the write to the buffer: a result longer than 159 characters is cut, leaving
  // room for the terminator.
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

std::string NumbersText(const DrawRecord& record) {
  if (!record.Held()) return "no numbers held";
  std::string text;
  // The space precedes every number but the first.
  for (uint8_t n : record.numbers) text += (text.empty() ? "" : " ") + std::to_string(n);
  return text;
}

std::string SelectedDrawLine(int index) {
  return "Selected draw: " + DrawDateWords(index) + " (draw " + std::to_string(index) + ")\n";
}

}  // namespace zentavo
