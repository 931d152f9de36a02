#pragma once

#include <string_view>

#include "analyses/trend_graph_figures.h"
#include "platform/canvas.h"

namespace zentavo {

// The whole graph: frame, the span and its two dates (start_date_text is
// the selected draw's DrawDateText), the tested number, the grid and the
// trend line.
void PaintTrendGraph(Canvas& canvas, const TrendGraphFigures& f, std::string_view start_date_text);

}  // namespace zentavo
