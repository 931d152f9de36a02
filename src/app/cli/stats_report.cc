/*
 * Computes the statistics of a report chosen by name and returns them as text or merged into an
 * existing JSON object. StatsReport is the way in: it has Statistics pick the computation and the
 * form, then adds the next-draw line to text or passes JSON to WithKey. The names in HasStats and
 * the branches of Statistics must change together.
 */
#include "app/cli/stats_report.h"

#include <cassert>

#include "app/cli/stats_json.h"
#include "app/cli/stats_text.h"

namespace zentavo::cli {

namespace {

// Statistics indexes this by sel.period, which must already be 1 to 5 for the frequency report; 2
// gives the past year.
constexpr const char* kFrequencyTitles[] = {"",
                                            "Frequency, past 2 years",
                                            "Frequency, past year",
                                            "Frequency, past 6 months",
                                            "Frequency, past 3 months",
                                            "Frequency, past 6 weeks"};

// The statistics of one report in the form asked for.
std::string Statistics(const std::string& what, const DrawHistory& history,
                       const StatsSelection& sel, StatsFormat format) {
  const bool json = format == StatsFormat::kJson;
  if (what == "frequency") {
    FrequencyStats s = ComputeFrequencyStats(history, sel.period);
    return json ? FrequencyStatsJson(s) : FrequencyStatsText(s, kFrequencyTitles[sel.period]);
  }
  if (what == "frequency-chart") {
    FrequencyStats s = ComputeFrequencyChartStats(history, sel.draw);
    return json ? FrequencyStatsJson(s) : FrequencyStatsText(s, "Frequency chart");
  }
  if (what == "skipping") {
    SkippingStats s = ComputeSkippingStats(history, sel.number, sel.period);
    return json ? SkippingStatsJson(s) : SkippingStatsText(s);
  }
  if (what == "overdue") {
    OverdueStats s = ComputeOverdueStats(history);
    return json ? OverdueStatsJson(s) : OverdueStatsText(s);
  }
  if (what == "conjunction") {
    ConjunctionStats s = ComputeConjunctionStats(history, sel.number, sel.period);
    return json ? ConjunctionStatsJson(s) : ConjunctionStatsText(s);
  }
  // Regression is what remains after the other names. Without asserts any unknown name would also
  // be computed as regression, so HasStats must hold first.
  assert(what == "regression" && "only reports with statistics reach here");
  RegressionStats s = ComputeRegressionStats(history, sel.number);
  return json ? RegressionStatsJson(s) : RegressionStatsText(s);
}

// The figures object with one more key, so that the figures keep the shape
// other tools rely on.
std::string WithKey(const std::string& object_json, const std::string& key,
                    const std::string& value) {
  assert(object_json.size() >= 2 && object_json.back() == '}' && "figures are a JSON object");
  const bool empty = object_json == "{}";
  // Drops the closing brace and puts it back after the new key: {"a": 1} with stats and 5 becomes
  // {"a": 1, "stats": 5}. Key and value go in unescaped, so the value must already be JSON.
  return object_json.substr(0, object_json.size() - 1) + (empty ? "" : ", ") + "\"" + key +
         "\": " + value + "}";
}

}  // namespace

bool HasStats(const std::string& what) {
  return what == "frequency" || what == "frequency-chart" || what == "skipping" ||
         what == "overdue" || what == "conjunction" || what == "regression";
}

bool ParseStatsFormat(const std::string& text, StatsFormat* format) {
  if (text == "json") {
    *format = StatsFormat::kJson;
  } else if (text == "text") {
    *format = StatsFormat::kText;
  } else {
    // The caller's format is left as it was.
    return false;
  }
  return true;
}

std::string StatsReport(const std::string& what, const DrawHistory& history,
                        const StatsSelection& selection, StatsFormat format,
                        const std::string& figures_json) {
  const std::string stats = Statistics(what, history, selection, format);
  // Text output leaves figures_json unused.
  if (format == StatsFormat::kText) return stats + NextDrawLine(history.DrawCount());
  return WithKey(figures_json, "stats", stats);
}

}  // namespace zentavo::cli
