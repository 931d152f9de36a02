/*
 * Ties each report name to the options it takes, a function that writes its figures and, where it
 * has them, two functions for its statistics. RunReport looks a row up with FindReport, fills a
 * ReportSelection through the member pointers in the row's options, and passes both to ReportJson
 * or ReportStatsText, which call through the row's function pointers. The figures functions add
 * keys to an object that ReportJson opens and closes, so they must leave it open themselves. The
 * range checks happen before any of this runs, and the functions here rely on them.
 */
#include "app/cli/report_table.h"

#include <cassert>
#include <type_traits>

#include "analyses/conjunction_analyzer_figures.h"
#include "analyses/frequency_analyzer_figures.h"
#include "analyses/frequency_chart_figures.h"
#include "analyses/overdue_chart_figures.h"
#include "analyses/patterns_figures.h"
#include "analyses/regression_analyzer_figures.h"
#include "analyses/skipping_habit_figures.h"
#include "analyses/trend_graph_figures.h"
#include "history/history_report.h"
#include "statistics/stats_json.h"
#include "statistics/stats_text.h"

namespace zentavo::cli {
namespace {

using namespace statistics;

// Arrays "by number" hold 42 entries, the first for number 1.
template <typename T>
void ByNumber(JsonWriter& json, const char* key, const std::array<T, 43>& values) {
  // A number is its own index, which is why the array has 43 slots for 42 numbers. Slot 0 is left
  // out, so values[1] becomes the first JSON element and values[42] the last.
  json.Key(key).BeginArray();
  for (int n = 1; n <= 42; ++n) {
    // Settled at compile time from the element type, so one template serves both whole counts and
    // fractional values.
    if constexpr (std::is_floating_point_v<T>) {
      json.Real(values[n]);
    } else {
      json.Int(values[n]);
    }
  }
  json.EndArray();
}

// The selection stays in the signature, unnamed, because every row's figures pointer has this one
// type, even for a report without options.
void HistoryFigures(JsonWriter& json, const DrawHistory& history, const ReportSelection&) {
  WriteHistoryReport(json, history);
}

void DatesFigures(JsonWriter& json, const DrawHistory&, const ReportSelection& s) {
  WriteDatesReport(json, s.from, s.to);
}

void FrequencyFiguresJson(JsonWriter& json, const DrawHistory& history, const ReportSelection& s) {
  const FrequencyFigures f = ComputeFrequencyFigures(history, s.period);
  json.Key("period").Int(f.period);
  ByNumber(json, "counts", f.counts);
  json.Key("minimum").Int(f.minimum).Key("maximum").Int(f.maximum);
  json.Key("scale").Int(f.scale).Key("step").Int(f.step);
  ByNumber(json, "bar_tops", f.bar_tops);
}

void RegressionFiguresJson(JsonWriter& json, const DrawHistory& history, const ReportSelection& s) {
  const RegressionFigures f = ComputeRegressionFigures(history, s.number);
  json.Key("number").Int(f.number).Key("periods").BeginArray();
  for (const RegressionPeriodFigures& p : f.periods) {
    json.BeginObject().Key("period").Int(p.period).Key("N").Int(p.N);
    json.Key("mx").Real(p.mx).Key("my").Real(p.my);
    json.Key("Sxx").Real(p.Sxx).Key("Sxy").Real(p.Sxy).Key("Syy").Real(p.Syy);
    json.Key("b").Real(p.b).Key("a").Real(p.a).Key("e").Real(p.e);
    // Both branches owe this key exactly one value. The test is for presence, not size: a held 0
    // is written as a number, and null means there is no value.
    json.Key("r");
    if (p.r) {
      json.Real(*p.r);
    } else {
      json.Null();
    }
    json.Key("texts").BeginObject();
    json.Key("correlation").String(p.correlation).Key("percentage").String(p.percentage);
    json.Key("factor").String(p.factor).Key("frequency").String(p.frequency);
    // The first EndObject closes texts, the second the period's own object opened at the top of
    // the loop.
    json.EndObject().EndObject();
  }
  json.EndArray();
}

void ConjunctionFiguresJson(JsonWriter& json, const DrawHistory& history,
                            const ReportSelection& s) {
  const ConjunctionFigures f = ComputeConjunctionFigures(history, s.number, s.period);
  json.Key("number").Int(f.number).Key("period").Int(f.period);
  ByNumber(json, "counts", f.counts);
  json.Key("drawn").Int(f.drawn).Key("high").Int(f.high).Key("low").Int(f.low);
  json.Key("scale").Int(f.scale).Key("step").Int(f.step);
}

void OverdueFiguresJson(JsonWriter& json, const DrawHistory& history, const ReportSelection&) {
  const OverdueFigures f = ComputeOverdueFigures(history);
  ByNumber(json, "scores", f.scores);
  json.Key("range").Real(f.range).Key("scale").Int(f.scale);
  ByNumber(json, "heights", f.heights);
}

void FrequencyChartFiguresJson(JsonWriter& json, const DrawHistory& history,
                               const ReportSelection& s) {
  const FrequencyChartFigures f = ComputeFrequencyChartFigures(history, s.draw);
  json.Key("draw").Int(f.draw);
  ByNumber(json, "counts", f.counts);
  json.Key("high").Int(f.high).Key("low").Int(f.low);
  // Written with Real, whereas the scale of the frequency, conjunction and overdue reports goes
  // out with Int; the writer call has to follow the field's type.
  json.Key("scale").Real(f.scale).Key("step").Int(f.step);
}

void TrendFiguresJson(JsonWriter& json, const DrawHistory& history, const ReportSelection& s) {
  // The draw count sits between the draw and the number. Both of those are plain ints, so
  // exchanging them would still compile and give wrong figures.
  const TrendGraphFigures f =
      ComputeTrendGraphFigures(history, s.draw, history.DrawCount(), s.number);
  json.Key("draw").Int(f.draw).Key("number").Int(f.number);
  json.Key("span").Int(f.span).Key("last").Int(f.last);
  json.Key("span_text").String(f.span_text).Key("end_date_text").String(f.end_date_text);
  json.Key("points").BeginArray();
  // Each point becomes a pair of its own, so x 3 and y 7 give [3, 7].
  for (Point p : f.points) json.BeginArray().Int(p.x).Int(p.y).EndArray();
  json.EndArray();
}

void SkippingFiguresJson(JsonWriter& json, const DrawHistory& history, const ReportSelection& s) {
  const SkippingFigures f = ComputeSkippingFigures(history, s.number, s.period);
  json.Key("number").Int(f.number).Key("period").Int(f.period);
  json.Key("histogram").BeginArray();
  // Written from element 0, unlike ByNumber, because the index here is not a lottery number.
  for (int c : f.SkipHistogram) json.Int(c);
  json.EndArray().Key("open_gap");
  if (f.open_gap) {
    json.Int(*f.open_gap);
  } else {
    json.Null();
  }
}

void PatternsFiguresJson(JsonWriter& json, const DrawHistory& history, const ReportSelection&) {
  const PatternsFigures f = ComputePatternsFigures(history);
  json.Key("columns").BeginArray();
  for (const auto& column : f.columns) {
    // An inner array per column keeps the column boundaries in the output; a column without values
    // still appears, as an empty array.
    json.BeginArray();
    for (int v : column) json.Int(v);
    json.EndArray();
  }
  json.EndArray();
}

// Indexed directly by the period, with slot 0 as a filler because periods start at 1; period 3
// gives the title for the past 6 months. The last index, 5, must stay equal to the upper bound in
// kPeriod, so a wider range needs a new title here too.
constexpr const char* kFrequencyTitles[] = {"",
                                            "Frequency, past 2 years",
                                            "Frequency, past year",
                                            "Frequency, past 6 months",
                                            "Frequency, past 3 months",
                                            "Frequency, past 6 weeks"};

void FrequencyStatsJson(JsonWriter& json, const DrawHistory& history, const ReportSelection& s) {
  WriteFrequencyStats(json, ComputeFrequencyStats(history, s.period));
}
std::string FrequencyStatsText(const DrawHistory& history, const ReportSelection& s) {
  // The qualifier picks the formatter in statistics, which shares its name with this wrapper. The
  // wrapper adapts it to the signature the table needs.
  return statistics::FrequencyStatsText(ComputeFrequencyStats(history, s.period),
                                        kFrequencyTitles[s.period]);
}

void RegressionStatsJson(JsonWriter& json, const DrawHistory& history, const ReportSelection& s) {
  WriteRegressionStats(json, ComputeRegressionStats(history, s.number));
}
std::string RegressionStatsText(const DrawHistory& history, const ReportSelection& s) {
  return statistics::RegressionStatsText(ComputeRegressionStats(history, s.number));
}

void ConjunctionStatsJson(JsonWriter& json, const DrawHistory& history, const ReportSelection& s) {
  WriteConjunctionStats(json, ComputeConjunctionStats(history, s.number, s.period));
}
std::string ConjunctionStatsText(const DrawHistory& history, const ReportSelection& s) {
  return statistics::ConjunctionStatsText(ComputeConjunctionStats(history, s.number, s.period));
}

void OverdueStatsJson(JsonWriter& json, const DrawHistory& history, const ReportSelection&) {
  WriteOverdueStats(json, ComputeOverdueStats(history));
}
std::string OverdueStatsText(const DrawHistory& history, const ReportSelection&) {
  return statistics::OverdueStatsText(ComputeOverdueStats(history));
}

void FrequencyChartStatsJson(JsonWriter& json, const DrawHistory& history,
                             const ReportSelection& s) {
  // Same writer as the frequency report, fed from a draw instead of a period, so a change to
  // WriteFrequencyStats alters the JSON of both reports.
  WriteFrequencyStats(json, ComputeFrequencyChartStats(history, s.draw));
}
std::string FrequencyChartStatsText(const DrawHistory& history, const ReportSelection& s) {
  return statistics::FrequencyStatsText(ComputeFrequencyChartStats(history, s.draw),
                                        "Frequency chart");
}

void SkippingStatsJson(JsonWriter& json, const DrawHistory& history, const ReportSelection& s) {
  WriteSkippingStats(json, ComputeSkippingStats(history, s.number, s.period));
}
std::string SkippingStatsText(const DrawHistory& history, const ReportSelection& s) {
  return statistics::SkippingStatsText(ComputeSkippingStats(history, s.number, s.period));
}

// The range matches the 42 entries that ByNumber writes. The member pointer tells ReadSelection
// which field receives the parsed value.
constexpr ReportOption kNumber = {"--number", &ReportSelection::number, 1, 42};
constexpr ReportOption kPeriod = {"--period", &ReportSelection::period, 1, 5};
// Draws count from 0. ReadSelection replaces the marker with the history's last draw index, so if
// that is 99, 0 to 99 are accepted.
constexpr ReportOption kDraw = {"--draw", &ReportSelection::draw, 0, kNewestHeldDraw};

}  // namespace

const std::vector<Report>& Reports() {
  // Built on the first call and kept until the program ends. In each row the two statistics
  // pointers must be both set or both null, since StatsFormatOf tests only stats_json before
  // RunReport may go on to call stats_text. Row order is also the order in which ReportNames lists
  // the reports.
  static const std::vector<Report> kReports = {
      {"history", {}, HistoryFigures, nullptr, nullptr},
      {"dates",
       {{"--from", &ReportSelection::from, 0, kMaxDrawCount},
        {"--to", &ReportSelection::to, 0, kMaxDrawCount}},
       DatesFigures,
       nullptr,
       nullptr},
      {"frequency", {kPeriod}, FrequencyFiguresJson, FrequencyStatsJson, FrequencyStatsText},
      {"regression", {kNumber}, RegressionFiguresJson, RegressionStatsJson, RegressionStatsText},
      {"conjunction",
       {kNumber, kPeriod},
       ConjunctionFiguresJson,
       ConjunctionStatsJson,
       ConjunctionStatsText},
      {"overdue", {}, OverdueFiguresJson, OverdueStatsJson, OverdueStatsText},
      {"frequency-chart",
       {kDraw},
       FrequencyChartFiguresJson,
       FrequencyChartStatsJson,
       FrequencyChartStatsText},
      {"trend", {kDraw, kNumber}, TrendFiguresJson, nullptr, nullptr},
      // The skipping window has a sixth period, the whole of the 42-number
      // game.
      {"skipping",
       {kNumber, {"--period", &ReportSelection::period, 1, 6}},
       SkippingFiguresJson,
       SkippingStatsJson,
       SkippingStatsText},
      {"patterns", {}, PatternsFiguresJson, nullptr, nullptr},
  };
  return kReports;
}

const Report* FindReport(const std::string& name) {
  for (const Report& report : Reports()) {
    // The loop variable has to be a reference: this address then points into the static table and
    // stays valid, where the address of a loop copy would dangle.
    if (name == report.name) return &report;
  }
  return nullptr;
}

std::string ReportJson(const Report& report, const DrawHistory& history,
                       const ReportSelection& selection, bool with_stats) {
  // Gone when asserts are compiled out, so the caller has to rule this case out beforehand, as
  // RunReport does through StatsFormatOf.
  assert((!with_stats || report.stats_json) && "statistics asked of a report that has none");
  JsonWriter json;
  json.BeginObject();
  report.figures(json, history, selection);
  if (with_stats) {
    // The key is written here and its value by the report's function, which must therefore write
    // exactly one JSON value.
    json.Key("stats");
    report.stats_json(json, history, selection);
  }
  return json.EndObject().Text();
}

std::string ReportStatsText(const Report& report, const DrawHistory& history,
                            const ReportSelection& selection) {
  assert(report.stats_text && "statistics asked of a report that has none");
  // The closing line depends on the draw count alone, so it is the same for every report and
  // selection over one history.
  return report.stats_text(history, selection) + NextDrawLine(history.DrawCount());
}

}  // namespace zentavo::cli
