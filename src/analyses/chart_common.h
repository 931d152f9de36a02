#pragma once

#include <string>

#include "platform/canvas.h"
#include "platform/color.h"

// The pieces that the bar charts of one column per number (frequency,
// conjunction, overdue, frequency chart) have in common.
namespace zentavo {

inline constexpr int kChartBaselineY = 355;  // the foot of every bar
inline constexpr int kChartStubTop = 356;    // top of a zero-height bar

// A y-axis tick: the count value it stands for and its height above the
// baseline. A labelled tick is the long one beside its value's text.
struct ChartTick {
  int value = 0;
  int height = 0;
  bool labelled = false;
  friend bool operator==(const ChartTick& a, const ChartTick& b) {
    return a.value == b.value && a.height == b.height && a.labelled == b.labelled;
  }
};

// The x of number n's bar (1..42); its label column starts 4 pixels left.
constexpr int ChartBarX(int n) { return 13 * n + 54; }
constexpr int ChartLabelX(int n) { return 13 * n + 50; }

// Text background light grey, the red frame (1,1)-(637,439) filled light
// grey, the green x axis along y = 357 and the y axis along x = 40. The
// axes touch nothing that the charts draw between them, so drawing both
// together gives the same pixels as the charts' own order.
void PaintChartFrameAndAxes(Canvas& canvas);

// The two-character label of each number 1..42, written downwards one
// character at a time at (13n+50, 363) and (13n+50, 376).
void PaintNumberLabels(Canvas& canvas, Color color);
// The same, with number highlighted in highlight_color.
void PaintNumberLabels(Canvas& canvas, Color color, int highlighted, Color highlight_color);

// A bar of width 3 from the baseline up to top (356 for a stub).
void PaintChartBar(Canvas& canvas, int n, int top, Color color);

}  // namespace zentavo
