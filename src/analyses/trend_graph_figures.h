#pragma once

#include <string>
#include <vector>

#include "history/draw_history.h"
#include "history/json_writer.h"
#include "platform/geometry.h"

// The frequency trend of one number from the selected draw on: one pixel to
// the right per draw, 6 up for a draw holding the number, 1 down for one
// without it, so a number drawn once in seven draws keeps level.
namespace zentavo {

inline constexpr int kTrendMaxDraws = 600;

struct TrendGraphFigures {
  int draw = 0;    // the first draw of the graph
  int number = 0;  // the tested number
  int span = 0;    // draws from the first draw through the newest
  int last = 0;    // the last draw of the graph
  std::string span_text;
  std::string end_date_text;  // weekday, two spaces, month, day, year
  // The line's vertices, starting at (7, 220) and one per draw after it.
  // Unscaled: the line may run far outside the client area.
  std::vector<Point> points;
};

// selected_draw 0..selectable_draw_count - 1; draws from
// selectable_draw_count on are not part of the graph.
TrendGraphFigures ComputeTrendGraphFigures(const DrawHistory& history, int selected_draw,
                                           int selectable_draw_count, int tested_number);

// "600  Draws" above 600, "1 Draw" for one, otherwise the count and "  Draws".
std::string TrendSpanText(int span);

// The figures as the keys of zentavo-cli report's JSON object.
void WriteFiguresJson(JsonWriter& json, const TrendGraphFigures& f);

}  // namespace zentavo
