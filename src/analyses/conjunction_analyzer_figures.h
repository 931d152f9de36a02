#pragma once

#include <array>
#include <string>
#include <vector>

#include "analyses/chart_common.h"
#include "history/draw_history.h"
#include "history/json_writer.h"
#include "platform/geometry.h"

namespace zentavo {

// How often every other number came in the same draw as the tested number
// over a period of the working copy, and the relative bar chart of it.
struct ConjunctionFigures {
  int number = 0;
  int period = 0;
  std::string period_title;
  // By number 1..42: draws of the period holding both it and the tested
  // number. The tested number's own entry is 0; entry 0 is unused.
  std::array<int, 43> counts{};
  int drawn = 0;           // draws of the period holding the number
  std::string times_word;  // "Time" or "Times"
  int high = 0;            // at least 1
  int low = 0;
  int scale = 0;  // pixels per count, at least 1
  int step = 0;
  std::vector<ChartTick> ticks;    // all labelled, lowest first
  std::array<int, 43> bar_tops{};  // by number; 356 for a stub, 0 for none
};

// tested_number 1..42, time_period 1..6 (6 covers no row).
ConjunctionFigures ComputeConjunctionFigures(const DrawHistory& history, int tested_number,
                                             int time_period);

// A press of the left button in the chart selects the number whose column
// it hits. ConjunctionClickX holds the x of the last accepted press, or
// this value for none.
inline constexpr int kNoConjunctionClick = 1000;

// The ConjunctionClickX that a press at client point leaves: its x inside
// the chart (60..605, 31..392), otherwise no click.
int ConjunctionClickFor(Point client);

// A point of number n's label, where a press selects n.
constexpr Point ConjunctionLabelPoint(int n) { return {13 * n + 50, 363}; }

// The TestedNumber after a paint with click_x stored: the number owning the
// column 13n+47..13n+59 that holds click_x, or tested_number for no click.
int NumberAtConjunctionClick(int click_x, int tested_number);

// The figures as the keys of zentavo-cli report's JSON object.
void WriteFiguresJson(JsonWriter& json, const ConjunctionFigures& f);

}  // namespace zentavo
