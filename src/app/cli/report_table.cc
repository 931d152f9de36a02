/*
 * Holds the table that both describes the reports to the command line and produces their figures.
 * RunReport finds an entry, reads the option values into a ReportSelection through the entry's
 * member pointers, and hands both to ReportJson. Values are checked against the table's ranges
 * before that, so the figure functions do no checking of their own.
 */
#include "app/cli/report_table.h"

#include "analyses/conjunction_analyzer_figures.h"
#include "analyses/frequency_analyzer_figures.h"
#include "analyses/frequency_chart_figures.h"
#include "analyses/overdue_chart_figures.h"
#include "analyses/patterns_figures.h"
#include "analyses/regression_analyzer_figures.h"
#include "analyses/skipping_habit_figures.h"
#include "analyses/trend_graph_figures.h"
#include "history/history_report.h"

namespace zentavo::cli {
namespace {

void HistoryFigures(JsonWriter& json, const DrawHistory& history, const ReportSelection&) {
  WriteHistoryReport(json, history);
}

// The dates follow from the two indexes alone; the unnamed history is there to fit
// Report::figures.
void DatesFigures(JsonWriter& json, const DrawHistory&, const ReportSelection& s) {
  WriteDatesReport(json, s.from, s.to);
}

using History = const DrawHistory&;
using Selection = const ReportSelection&;

constexpr ReportOption kNumber = {"--number", "N", &ReportSelection::number, 1, 42};
constexpr ReportOption kPeriod = {"--period", "P", &ReportSelection::period, 1, 5};
// The upper bound is a marker, not a number to compare with: ReadSelection puts the newest draw's
// index in its place, which is known only once the journal has been loaded.
constexpr ReportOption kDraw = {"--draw", "I", &ReportSelection::draw, 0, kNewestHeldDraw};

}  // namespace

const std::vector<Report>& Reports() {
  // Built on the first call and kept, so the pointers FindReport returns into it stay valid.
  static const std::vector<Report> kReports = {
      {"history", {}, HistoryFigures},
      {"dates",
       {{"--from", "I", &ReportSelection::from, 0, kMaxDrawCount},
        {"--to", "J", &ReportSelection::to, 0, kMaxDrawCount}},
       DatesFigures},
      {"frequency",
       {kPeriod},
       [](JsonWriter& json, History h, Selection s) {
         WriteFiguresJson(json, ComputeFrequencyFigures(h, s.period));
       }},
      {"regression",
       {kNumber},
       [](JsonWriter& json, History h, Selection s) {
         WriteFiguresJson(json, ComputeRegressionFigures(h, s.number));
       }},
      {"conjunction",
       {kNumber, kPeriod},
       [](JsonWriter& json, History h, Selection s) {
         WriteFiguresJson(json, ComputeConjunctionFigures(h, s.number, s.period));
       }},
      {"overdue",
       {},
       [](JsonWriter& json, History h, Selection) {
         WriteFiguresJson(json, ComputeOverdueFigures(h));
       }},
      {"frequency-chart",
       {kDraw},
       [](JsonWriter& json, History h, Selection s) {
         WriteFiguresJson(json, ComputeFrequencyChartFigures(h, s.draw));
       }},
      {"trend",
       {kDraw, kNumber},
       [](JsonWriter& json, History h, Selection s) {
         // The options stand as draw, then number, so a request lacking both is told about --draw
         // first.
         WriteFiguresJson(json, ComputeTrendGraphFigures(h, s.draw, h.DrawCount(), s.number));
       }},
      // The skipping window has a sixth period, the whole of the 42-number
      // game.
      {"skipping",
       {kNumber, {"--period", "P", &ReportSelection::period, 1, 6}},
       [](JsonWriter& json, History h, Selection s) {
         WriteFiguresJson(json, ComputeSkippingFigures(h, s.number, s.period));
       }},
      {"patterns",
       {},
       [](JsonWriter& json, History h, Selection) {
         WriteFiguresJson(json, ComputePatternsFigures(h));
       }},
  };
  return kReports;
}

const Report* FindReport(const std::string& name) {
  for (const Report& report : Reports()) {
    if (name == report.name) return &report;
  }
  return nullptr;
}

std::string ReportJson(const Report& report, const DrawHistory& history,
                       const ReportSelection& selection, const ReportStatistics* stats) {
  JsonWriter json;
  json.BeginObject();
  // The figures function writes only keys and values, so the object must be open before it and is
  // closed here after it. That leaves room for "stats" as a last key beside the figures.
  report.figures(json, history, selection);
  if (stats) {
    json.Key("stats");
    stats->json(json, history, selection);
  }
  return json.EndObject().Text();
}

}  // namespace zentavo::cli
