#pragma once

#include <array>
#include <optional>
#include <string>

#include "history/draw_history.h"
#include "history/json_writer.h"

namespace zentavo {

inline constexpr int kSkipCounters = 100;
inline constexpr int kLongGapCounter = 99;  // gaps of 99 draws or more

// How many draws the tested number skipped before each of its drawings in
// the period, plus the open gap since its last drawing.
struct SkippingFigures {
  int number = 0;
  int period = 0;
  int period_draws = 0;  // N: the period is the last N draws of the archive
  // Counter k < 99 counts gaps of exactly k draws; counter 99 the longer.
  std::array<int, kSkipCounters> SkipHistogram{};
  // Draws since the last drawing; none when the newest draw holds the number.
  std::optional<int> open_gap;
  std::string period_label;     // written at (240, 7), padded to wipe longer ones
  std::string draw_count_text;  // all-draws period only: the number of draws
};

// tested_number 1..42, time_period 1..6. Reads the whole archive, so that
// the gap before the first drawing in the period reaches back before it.
SkippingFigures ComputeSkippingFigures(const DrawHistory& history, int tested_number,
                                       int time_period);

// The figures as the keys of zentavo-cli report's JSON object.
void WriteFiguresJson(JsonWriter& json, const SkippingFigures& f);

}  // namespace zentavo
