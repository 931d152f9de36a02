#pragma once

#include "analyses/overdue_chart_figures.h"
#include "platform/canvas.h"

namespace zentavo {

// The whole client area of the "OVERDUE" chart.
void PaintOverdueChart(Canvas& canvas, const OverdueFigures& f);

}  // namespace zentavo
