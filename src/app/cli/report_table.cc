#include "app/cli/report_table.h"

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

namespace zentavo::cli {
namespace {

// Arrays "by number" hold 42 entries, the first for number 1.
template <typename T>
void ByNumber(JsonWriter& json, const char* key, const std::array<T, 43>& values) {
  json.Key(key).BeginArray();
  for (int n = 1; n <= 42; ++n) {
    if constexpr (std::is_floating_point_v<T>) {
      json.Real(values[n]);
    } else {
      json.Int(values[n]);
    }
  }
  json.EndArray();
}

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
    json.Key("r");
    if (p.r) {
      json.Real(*p.r);
    } else {
      json.Null();
    }
    json.Key("texts").BeginObject();
    json.Key("correlation").String(p.correlation).Key("percentage").String(p.percentage);
    json.Key("factor").String(p.factor).Key("frequency").String(p.frequency);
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
  json.Key("scale").Real(f.scale).Key("step").Int(f.step);
}

void TrendFiguresJson(JsonWriter& json, const DrawHistory& history, const ReportSelection& s) {
  const TrendGraphFigures f =
      ComputeTrendGraphFigures(history, s.draw, history.DrawCount(), s.number);
  json.Key("draw").Int(f.draw).Key("number").Int(f.number);
  json.Key("span").Int(f.span).Key("last").Int(f.last);
  json.Key("span_text").String(f.span_text).Key("end_date_text").String(f.end_date_text);
  json.Key("points").BeginArray();
  for (Point p : f.points) json.BeginArray().Int(p.x).Int(p.y).EndArray();
  json.EndArray();
}

void SkippingFiguresJson(JsonWriter& json, const DrawHistory& history, const ReportSelection& s) {
  const SkippingFigures f = ComputeSkippingFigures(history, s.number, s.period);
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

void PatternsFiguresJson(JsonWriter& json, const DrawHistory& history, const ReportSelection&) {
  const PatternsFigures f = ComputePatternsFigures(history);
  json.Key("columns").BeginArray();
  for (const auto& column : f.columns) {
    json.BeginArray();
    for (int v : column) json.Int(v);
    json.EndArray();
  }
  json.EndArray();
}

constexpr ReportOption kNumber = {"--number", "N", &ReportSelection::number, 1, 42};
constexpr ReportOption kPeriod = {"--period", "P", &ReportSelection::period, 1, 5};
constexpr ReportOption kDraw = {"--draw", "I", &ReportSelection::draw, 0, kNewestHeldDraw};

}  // namespace

const std::vector<Report>& Reports() {
  static const std::vector<Report> kReports = {
      {"history", {}, HistoryFigures},
      {"dates",
       {{"--from", "I", &ReportSelection::from, 0, kMaxDrawCount},
        {"--to", "J", &ReportSelection::to, 0, kMaxDrawCount}},
       DatesFigures},
      {"frequency", {kPeriod}, FrequencyFiguresJson},
      {"regression", {kNumber}, RegressionFiguresJson},
      {"conjunction", {kNumber, kPeriod}, ConjunctionFiguresJson},
      {"overdue", {}, OverdueFiguresJson},
      {"frequency-chart", {kDraw}, FrequencyChartFiguresJson},
      {"trend", {kDraw, kNumber}, TrendFiguresJson},
      // The skipping window has a sixth period, the whole of the 42-number
      // game.
      {"skipping",
       {kNumber, {"--period", "P", &ReportSelection::period, 1, 6}},
       SkippingFiguresJson},
      {"patterns", {}, PatternsFiguresJson},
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
  report.figures(json, history, selection);
  if (stats) {
    json.Key("stats");
    stats->json(json, history, selection);
  }
  return json.EndObject().Text();
}

}  // namespace zentavo::cli
