/*
 * Traces one number from a selected draw onward as a line that climbs when the number is drawn and
 * sinks a little when it is not. At most kTrendMaxDraws draws are followed, and the captions give
 * the length and the date of the last draw under the same limit. The span itself is kept uncapped.
 */
#include "analyses/trend_graph_figures.h"

#include <algorithm>
#include <cmath>

#include "history/draw_dates.h"

namespace zentavo {

namespace {

constexpr Point kLineStart{7, 220};
constexpr double kRiseWhenDrawn = 6.0;
constexpr double kFallWhenNotDrawn = 1.0;

std::string EndDateText(int last) {
  const DrawDate date = DateOfDraw(last);
  return date.weekday + "  " + MonthNames[date.month] + " " + TwoCharacterDay(date.day) + ", " +
         std::to_string(date.year);
}

void TraceLine(const DrawHistory& history, int end, TrendGraphFigures& f) {
  f.points.push_back(kLineStart);
  int x = kLineStart.x;
  double y = kLineStart.y;
  // One point per draw follows the start: from y 220, a hit and then a miss give 214 and 215, as y
  // grows downward.
  for (int i = f.draw; i < end; ++i) {
    ++x;
    y += history.Archive(i).Contains(f.number) ? -kRiseWhenDrawn : kFallWhenNotDrawn;
    f.points.push_back({x, static_cast<int>(std::trunc(y))});
  }
}

}  // namespace

std::string TrendSpanText(int span) {
  if (span > kTrendMaxDraws) return std::to_string(kTrendMaxDraws) + "  Draws";
  if (span == 1) return "1 Draw";
  return std::to_string(span) + "  Draws";
}

TrendGraphFigures ComputeTrendGraphFigures(const DrawHistory& history, int selected_draw,
                                           int selectable_draw_count, int tested_number) {
  TrendGraphFigures f;
  f.draw = selected_draw;
  f.number = tested_number;
  // With draw 90 selected and 100 selectable, the span is 10 and, if that is within the limit,
  // last is 99.
  f.span = selectable_draw_count - selected_draw;
  f.last = f.span > kTrendMaxDraws ? selected_draw + kTrendMaxDraws - 1 : selectable_draw_count - 1;
  f.span_text = TrendSpanText(f.span);
  f.end_date_text = EndDateText(f.last);
  // The archive bound keeps the scan inside the history whatever the caller
  // passes as the selectable count.
  const int end =
      std::min({selected_draw + kTrendMaxDraws, selectable_draw_count, history.DrawCount()});
  // The starting point comes on top of one point per draw.
  f.points.reserve(kTrendMaxDraws + 1);
  // An end at or before the selected draw leaves just the starting point.
  TraceLine(history, end, f);
  return f;
}

void WriteFiguresJson(JsonWriter& json, const TrendGraphFigures& f) {
  json.Key("draw").Int(f.draw).Key("number").Int(f.number);
  json.Key("span").Int(f.span).Key("last").Int(f.last);
  json.Key("span_text").String(f.span_text).Key("end_date_text").String(f.end_date_text);
  json.Key("points").BeginArray();
  for (Point p : f.points) json.BeginArray().Int(p.x).Int(p.y).EndArray();
  json.EndArray();
}

}  // namespace zentavo
