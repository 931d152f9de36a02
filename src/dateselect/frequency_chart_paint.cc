/*
 * Paints the frequency chart from figures that are already computed: frame, axes, number labels,
 * titles, ticks and one bar for each number 1..42. Nothing is counted here; heights and bar tops
 * arrive as pixels. Ticks and bars share kBaseline, and y grows downwards, so a taller bar has a
 * smaller top.
 */
#include "dateselect/frequency_chart_paint.h"

#include <string>

#include "platform/color.h"

namespace zentavo {

namespace {

constexpr int kBaseline = 355;

// Pads with blanks on the left; text already wider than width is kept whole, and the test keeps
// the unsigned subtraction from wrapping.
std::string RightAligned(int value, size_t width) {
  std::string text = std::to_string(value);
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// Writes the two digits one above the other to fit columns 13 pixels wide: 12 becomes 1 over 2 at
// x 206, while 7 becomes a blank over 7.
void PaintNumberLabels(Canvas& canvas) {
  canvas.SetTextColor(colors::kYellow);
  for (int n = 1; n <= 42; ++n) {
    const std::string label = RightAligned(n, 2);
    canvas.PutText(13 * n + 50, 363, label.substr(0, 1));
    canvas.PutText(13 * n + 50, 376, label.substr(1, 1));
  }
}

void PaintTitles(Canvas& canvas, std::string_view end_text) {
  canvas.SetTextColor(colors::kDarkBlue);
  canvas.PutText(50, 5, "Number of Times Numbers Drawn");
  canvas.PutText(5, 395, "From:");
  canvas.PutText(22, 415, "To:");
  canvas.SetTextColor(colors::kBlue);
  canvas.PutText(51, 395, "Saturday May 7, 1983");
  canvas.PutText(51, 415, end_text);
}

void PaintTicks(Canvas& canvas, const FrequencyChartFigures& f) {
  canvas.SetTextColor(colors::kPurple);
  for (const FrequencyChartTick& tick : f.ticks) {
    // A height of 100 puts the tick at y 255 and its label at y 247.
    const int y = kBaseline - tick.height;
    if (tick.labelled) {
      canvas.PutText(3, 347 - tick.height, RightAligned(tick.value, 4));
      canvas.DrawLine(35, y, 39, y, PenStyle::kSolid, 1, colors::kPurple);
    } else {
      canvas.DrawLine(37, y, 39, y, PenStyle::kSolid, 1, colors::kPurple);
    }
  }
  canvas.PutText(3, kBaseline, RightAligned(f.low, 4));
}

// From 42 down, so each bar covers the guide lines of higher numbers that
// cross its column.
void PaintBars(Canvas& canvas, const FrequencyChartFigures& f) {
  for (int n = 42; n >= 1; --n) {
    const int x = 13 * n + 54;
    const int top = f.bar_tops[n];
    canvas.DrawLine(x, kBaseline, x, top, PenStyle::kSolid, 3, colors::kPurple);
    // The dotted guide leads from the axis to the bar's top. Bars at the lowest count get none.
    if (f.counts[n] != f.low) canvas.DrawLine(41, top, x, top, PenStyle::kDotted, 1, colors::kMagenta);
  }
}

}  // namespace

void PaintFrequencyChart(Canvas& canvas, const FrequencyChartFigures& f, std::string_view end_text) {
  // Set once for all the text below, since the helpers change only the text colour.
  canvas.SetTextBackground(colors::kLightGrey);
  canvas.DrawFilledBox(1, 1, 637, 439, 3, colors::kRed);
  canvas.DrawLine(38, 357, 630, 357, PenStyle::kSolid, 3, colors::kGreen);
  PaintNumberLabels(canvas);
  PaintTitles(canvas, end_text);
  canvas.DrawLine(40, 5, 40, 356, PenStyle::kSolid, 3, colors::kGreen);
  PaintTicks(canvas, f);
  PaintBars(canvas, f);
}

}  // namespace zentavo
