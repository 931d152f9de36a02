// zentavo-cli report: the figures of every analysis as JSON, computed by the
// same functions that the windows draw from.
#include <algorithm>
#include <functional>
#include <iostream>
#include <map>

#include "analyses/conjunction_analyzer_figures.h"
#include "analyses/frequency_analyzer_figures.h"
#include "analyses/overdue_chart_figures.h"
#include "analyses/patterns_figures.h"
#include "analyses/regression_analyzer_figures.h"
#include "analyses/skipping_habit_figures.h"
#include "app/cli/cli_commands.h"
#include "app/cli/cli_options.h"
#include "app/cli/stats_report.h"
#include "app/support/file_journal.h"
#include "dateselect/frequency_chart_figures.h"
#include "dateselect/trend_graph_figures.h"
#include "history/history_report.h"
#include "history/json_writer.h"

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

std::string FrequencyJson(const FrequencyFigures& f) {
  JsonWriter json;
  json.BeginObject().Key("period").Int(f.period);
  ByNumber(json, "counts", f.counts);
  json.Key("minimum").Int(f.minimum).Key("maximum").Int(f.maximum);
  json.Key("scale").Int(f.scale).Key("step").Int(f.step);
  ByNumber(json, "bar_tops", f.bar_tops);
  return json.EndObject().Text();
}

std::string RegressionJson(const RegressionFigures& f) {
  JsonWriter json;
  json.BeginObject().Key("number").Int(f.number).Key("periods").BeginArray();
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
  return json.EndArray().EndObject().Text();
}

std::string ConjunctionJson(const ConjunctionFigures& f) {
  JsonWriter json;
  json.BeginObject().Key("number").Int(f.number).Key("period").Int(f.period);
  ByNumber(json, "counts", f.counts);
  json.Key("drawn").Int(f.drawn).Key("high").Int(f.high).Key("low").Int(f.low);
  json.Key("scale").Int(f.scale).Key("step").Int(f.step);
  return json.EndObject().Text();
}

std::string OverdueJson(const OverdueFigures& f) {
  JsonWriter json;
  json.BeginObject();
  ByNumber(json, "scores", f.scores);
  json.Key("range").Real(f.range).Key("scale").Int(f.scale);
  ByNumber(json, "heights", f.heights);
  return json.EndObject().Text();
}

std::string FrequencyChartJson(const FrequencyChartFigures& f) {
  JsonWriter json;
  json.BeginObject().Key("draw").Int(f.draw);
  ByNumber(json, "counts", f.counts);
  json.Key("high").Int(f.high).Key("low").Int(f.low);
  json.Key("scale").Real(f.scale).Key("step").Int(f.step);
  return json.EndObject().Text();
}

std::string TrendJson(const TrendGraphFigures& f) {
  JsonWriter json;
  json.BeginObject().Key("draw").Int(f.draw).Key("number").Int(f.number);
  json.Key("span").Int(f.span).Key("last").Int(f.last);
  json.Key("span_text").String(f.span_text).Key("end_date_text").String(f.end_date_text);
  json.Key("points").BeginArray();
  for (Point p : f.points) json.BeginArray().Int(p.x).Int(p.y).EndArray();
  return json.EndArray().EndObject().Text();
}

std::string SkippingJson(const SkippingFigures& f) {
  JsonWriter json;
  json.BeginObject().Key("number").Int(f.number).Key("period").Int(f.period);
  json.Key("histogram").BeginArray();
  for (int c : f.SkipHistogram) json.Int(c);
  json.EndArray().Key("open_gap");
  if (f.open_gap) {
    json.Int(*f.open_gap);
  } else {
    json.Null();
  }
  return json.EndObject().Text();
}

std::string PatternsJson(const PatternsFigures& f) {
  JsonWriter json;
  json.BeginObject().Key("columns").BeginArray();
  for (const auto& column : f.columns) {
    json.BeginArray();
    for (int v : column) json.Int(v);
    json.EndArray();
  }
  return json.EndArray().EndObject().Text();
}

// One option's number, checked against its range; false after a message.
bool Number(const Options& o, const std::string& name, long low, long high, int* out) {
  auto text = o.Value(name);
  if (!text) {
    std::cerr << "zentavo-cli report: " << name << " is required\n";
    return false;
  }
  if (!ParseNumber(*text, low, high, out)) {
    std::cerr << "zentavo-cli report: " << name << " must be a whole number from " << low << " to "
              << high << ", not '" << *text << "'\n";
    return false;
  }
  return true;
}

}  // namespace

int RunReport(const std::vector<std::string>& args) {
  if (args.empty()) {
    std::cerr << "zentavo-cli report: say which report (history, dates, frequency, regression, "
                 "conjunction, overdue, frequency-chart, trend, skipping, patterns)\n";
    return kExitUsage;
  }
  const std::string what = args[0];
  Options o;
  std::string error;
  if (!ParseOptions({args.begin() + 1, args.end()},
                    {"--from", "--to", "--period", "--number", "--draw", "--format"}, {"--stats"}, &o,
                    &error) ||
      !o.positional.empty()) {
    std::cerr << "zentavo-cli report: " << (error.empty() ? "unexpected word " + o.positional[0] : error)
              << "\n";
    return kExitUsage;
  }
  // Each report takes its own options and no other, so a mistyped request
  // never passes for a different one.
  static const std::map<std::string, std::vector<std::string>> kReportOptions = {
      {"history", {}},
      {"dates", {"--from", "--to"}},
      {"frequency", {"--period"}},
      {"regression", {"--number"}},
      {"conjunction", {"--number", "--period"}},
      {"overdue", {}},
      {"frequency-chart", {"--draw"}},
      {"trend", {"--draw", "--number"}},
      {"skipping", {"--number", "--period"}},
      {"patterns", {}},
  };
  auto report = kReportOptions.find(what);
  if (report == kReportOptions.end()) {
    std::cerr << "zentavo-cli report: unknown report '" << what << "'\n";
    return kExitUsage;
  }
  for (const auto& [name, value] : o.values) {
    const std::vector<std::string>& allowed = report->second;
    if (name != "--format" && std::find(allowed.begin(), allowed.end(), name) == allowed.end()) {
      std::cerr << "zentavo-cli report " << what << ": does not take " << name << "\n";
      return kExitUsage;
    }
  }
  const bool stats = o.Has("--stats");
  StatsFormat format = StatsFormat::kJson;
  if ((stats && !HasStats(what)) || (!stats && o.Value("--format")) ||
      (o.Value("--format") && !ParseStatsFormat(*o.Value("--format"), &format))) {
    std::cerr << "zentavo-cli report: --stats is for frequency, frequency-chart, skipping, overdue, "
                 "conjunction and regression; --format json|text goes with it\n";
    return kExitUsage;
  }
  // Reports only read: the journal is replayed, the lock is left alone.
  DrawHistory history = DrawHistory::BuiltIn();
  FileJournal journal;
  journal.Load(history, std::cerr);
  const int last = history.LastDrawIndex();

  int n = 0, p = 0, i = 0, j = 0;
  std::string out;
  if (what == "history") {
    out = HistoryReportJson(history);
  } else if (what == "dates") {
    if (!Number(o, "--from", 0, kMaxDrawCount, &i) || !Number(o, "--to", 0, kMaxDrawCount, &j)) return kExitUsage;
    out = DatesReportJson(i, j);
  } else if (what == "frequency") {
    if (!Number(o, "--period", 1, 5, &p)) return kExitUsage;
    out = FrequencyJson(ComputeFrequencyFigures(history, p));
  } else if (what == "regression") {
    if (!Number(o, "--number", 1, 42, &n)) return kExitUsage;
    out = RegressionJson(ComputeRegressionFigures(history, n));
  } else if (what == "conjunction") {
    if (!Number(o, "--number", 1, 42, &n) || !Number(o, "--period", 1, 5, &p)) return kExitUsage;
    out = ConjunctionJson(ComputeConjunctionFigures(history, n, p));
  } else if (what == "overdue") {
    out = OverdueJson(ComputeOverdueFigures(history));
  } else if (what == "frequency-chart") {
    if (!Number(o, "--draw", 0, last, &i)) return kExitUsage;
    out = FrequencyChartJson(ComputeFrequencyChartFigures(history, i));
  } else if (what == "trend") {
    if (!Number(o, "--draw", 0, last, &i) || !Number(o, "--number", 1, 42, &n)) return kExitUsage;
    out = TrendJson(ComputeTrendGraphFigures(history, i, history.DrawCount(), n));
  } else if (what == "skipping") {
    if (!Number(o, "--number", 1, 42, &n) || !Number(o, "--period", 1, 6, &p)) return kExitUsage;
    out = SkippingJson(ComputeSkippingFigures(history, n, p));
  } else {
    out = PatternsJson(ComputePatternsFigures(history));
  }
  if (stats) out = StatsReport(what, history, {n, p, i}, format, out);
  std::cout << out << (stats && format == StatsFormat::kText ? "" : "\n");
  return kExitOk;
}

}  // namespace zentavo::cli
