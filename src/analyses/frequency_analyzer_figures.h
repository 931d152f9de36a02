#pragma once

#include <array>
#include <string>
#include <vector>

#include "analyses/chart_common.h"
#include "history/draw_history.h"
#include "history/json_writer.h"

namespace zentavo {

// How often each number came in the last draws of a period of the working
// copy, and the relative bar chart of it: the least drawn number on the
// baseline, the most drawn up to 331 pixels above it.
struct FrequencyFigures {
  int period = 0;
  std::string period_label;      // "" for the all-draws code, never shown here
  std::array<int, 43> counts{};  // by number 1..42; entry 0 unused
  int minimum = 0;
  int maximum = 0;                 // at least 1
  int scale = 0;                   // pixels per count, at least 1
  int step = 0;                    // every step-th value is labelled
  std::vector<ChartTick> ticks;    // those drawn, lowest first
  std::array<int, 43> bar_tops{};  // by number; 356 for a stub
};

// time_period 1..6 (6 covers no row of the working copy).
FrequencyFigures ComputeFrequencyFigures(const DrawHistory& history, int time_period);

// The figures as the keys of zentavo-cli report's JSON object.
void WriteFiguresJson(JsonWriter& json, const FrequencyFigures& f);

}  // namespace zentavo
