#pragma once

#include <string_view>

#include "analyses/frequency_chart_figures.h"
#include "platform/canvas.h"

namespace zentavo {

// The whole chart: frame, axes, number labels, the span from the first
// draw to end_text (the selected draw's DrawDateCountText), ticks and bars.
void PaintFrequencyChart(Canvas& canvas, const FrequencyChartFigures& f, std::string_view end_text);

}  // namespace zentavo
