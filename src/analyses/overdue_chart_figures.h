#pragma once

#include <array>

#include "history/draw_history.h"
#include "history/json_writer.h"

namespace zentavo {

// The "OVERDUE" rating of every number: how far it fell short of the
// expected frequency 1/7 over five consecutive stretches of the working
// copy, the newer stretches weighing more, shown relative from 0 (hottest)
// to about 10 (coldest).
struct OverdueFigures {
  // By number 1..42 (entry 0 unused), after the shift that brings the
  // smallest score to 0 when any score is negative.
  std::array<double, 43> scores{};
  double low_mark = 0;             // the smaller of 0 and the smallest raw score
  double range = 0;                // the largest shifted score
  int scale = 0;                   // pixels per score unit, at least 1
  std::array<int, 43> heights{};   // by number; multiples of 4
  std::array<int, 43> bar_tops{};  // by number; 356 for a stub
};

OverdueFigures ComputeOverdueFigures(const DrawHistory& history);

// The figures as the keys of zentavo-cli report's JSON object.
void WriteFiguresJson(JsonWriter& json, const OverdueFigures& f);

}  // namespace zentavo
