#pragma once

#include <array>
#include <string>

#include "history/draw_record.h"

// The pieces of the plain text a window gives for Ctrl+C: its selection in
// words and its figures in columns a person can read.
namespace zentavo {

std::string Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The six numbers, or "no numbers held".
std::string NumbersText(const DrawRecord& record);

// "Selected draw: " with the draw's date in words and its index, a line.
std::string SelectedDrawLine(int index);

// Number and value in columns, one row per number.
template <typename Format>
std::string ByNumberTable(const char* heading, Format value_of) {
  std::string text = Printf("Number  %s\n", heading);
  for (int n = 1; n <= 42; ++n) text += Printf("%6d  %s\n", n, value_of(n).c_str());
  return text;
}

template <typename T>
std::string CountsTable(const char* heading, const std::array<T, 43>& counts) {
  return ByNumberTable(heading, [&](int n) { return Printf("%5d", counts[n]); });
}

}  // namespace zentavo
