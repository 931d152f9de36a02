/*
 * Walks the whole archive once and counts how many draws the number skipped before each drawing,
 * then adds the gap still open at the end. Only drawings inside the period are counted, but
 * earlier ones still move the starting point of the next gap.
 */
#include "analyses/skipping_habit_figures.h"

#include <algorithm>

#include "history/periods.h"
#include "history/require.h"

namespace zentavo {

namespace {

constexpr int kAllDrawsPeriod = 6;

// By TimePeriod code; the trailing spaces wipe what a longer label left.
constexpr std::array<const char*, 7> kPeriodLabels{
    "",
    "  Past 2 Years - 208 draws     ",
    "     Past Year - 104 draws       ",
    "  Past 6 Months - 52 draws     ",
    "  Past 3 Months - 26 draws     ",
    "  Past 6 Weeks - 12 draws      ",
    "  Draws since May 7, 1983",
};

int PeriodDraws(const DrawHistory& history, int time_period) {
  // Appended draws belong to "all draws" too, so this follows DrawCount.
  return time_period == kAllDrawsPeriod ? history.DrawCount() : PeriodDrawCount[time_period];
}

void Count(std::array<int, kSkipCounters>& histogram, int gap) {
  ++histogram[std::min(gap, kLongGapCounter)];
}

}  // namespace

SkippingFigures ComputeSkippingFigures(const DrawHistory& history, int tested_number,
                                       int time_period) {
  // The period indexes PeriodDrawCount and kPeriodLabels below, so it is checked before either is
  // read.
  Require(ValidPeriod(time_period), "TimePeriod must be set before the table is drawn");
  SkippingFigures f;
  f.number = tested_number;
  f.period = time_period;
  f.period_draws = PeriodDraws(history, time_period);
  f.period_label = kPeriodLabels[time_period];
  if (time_period == kAllDrawsPeriod) f.draw_count_text = std::to_string(history.DrawCount());

  const int last = history.LastDrawIndex();
  const int first_in_period = last - f.period_draws + 1;
  // Drawn at indices 3 and 7 of ten draws, a number gives gaps 3 - 0 = 3 and 7 - 4 = 3, then an
  // open gap of 10 - 8 = 2.
  int next = 0;  // the index just after the previous drawing
  for (int i = 0; i <= last; ++i) {
    if (!history.Archive(i).Contains(tested_number)) continue;
    if (i >= first_in_period) Count(f.SkipHistogram, i - next);
    next = i + 1;
  }
  // When the newest draw holds the number, next is last + 1 and no gap is open. A number never
  // drawn leaves next at 0, so its gap spans the whole archive.
  if (next <= last) {
    f.open_gap = last + 1 - next;
    Count(f.SkipHistogram, *f.open_gap);
  }
  return f;
}

void WriteFiguresJson(JsonWriter& json, const SkippingFigures& f) {
  json.Key("number").Int(f.number).Key("period").Int(f.period);
  json.Key("histogram").BeginArray();
  for (int c : f.SkipHistogram) json.Int(c);
  json.EndArray().Key("open_gap");
  if (f.open_gap) {
    json.Int(*f.open_gap);
  } else {
    json.Null();
  }
}

}  // namespace zentavo
