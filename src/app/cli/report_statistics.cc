// The statistics of the reports that have them, from statistics/.
#include <string>

#include "app/cli/report_table.h"
#include "statistics/stats_json.h"
#include "statistics/stats_text.h"

namespace zentavo::cli {
namespace {

using namespace statistics;

// Indexed by the period itself, which the report table limits to 1 to 5, so entry 0 only fills the
// place: period 3 gives "Frequency, past 6 months". A wider range for that option needs a title
// here as well, or the index runs past the end.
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
  // The qualifier names the formatter in statistics, not this wrapper of the same name.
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

// The report has no options, so the selection stays unnamed; it is there to fit the function
// pointers of ReportStatistics.
void OverdueStatsJson(JsonWriter& json, const DrawHistory& history, const ReportSelection&) {
  WriteOverdueStats(json, ComputeOverdueStats(history));
}
std::string OverdueStatsText(const DrawHistory& history, const ReportSelection&) {
  return statistics::OverdueStatsText(ComputeOverdueStats(history));
}

void FrequencyChartStatsJson(JsonWriter& json, const DrawHistory& history,
                             const ReportSelection& s) {
  // The same writer as for the frequency report, so both give JSON of one layout; only the
  // computation differs, going by a draw instead of a period.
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

// The text of a report's statistics and the line on the next draw.
template <std::string (*Text)(const DrawHistory&, const ReportSelection&)>
std::string WithNextDraw(const DrawHistory& history, const ReportSelection& selection) {
  // Text is a template argument, not a parameter, so each instance is a plain function that fits
  // ReportStatistics::text. The JSON functions have no such wrapper, so this line appears in the
  // text form alone.
  return Text(history, selection) + NextDrawLine(history.DrawCount());
}

struct NamedStatistics {
  const char* report;
  ReportStatistics statistics;
};

// The names must match those in Reports() letter for letter, since the two tables are joined only
// by name; an entry that matches no report is never found. The order here is the one in which the
// usage and the message on a misplaced --stats list the reports.
constexpr NamedStatistics kStatistics[] = {
    {"frequency", {FrequencyStatsJson, WithNextDraw<FrequencyStatsText>}},
    {"frequency-chart", {FrequencyChartStatsJson, WithNextDraw<FrequencyChartStatsText>}},
    {"skipping", {SkippingStatsJson, WithNextDraw<SkippingStatsText>}},
    {"overdue", {OverdueStatsJson, WithNextDraw<OverdueStatsText>}},
    {"conjunction", {ConjunctionStatsJson, WithNextDraw<ConjunctionStatsText>}},
    {"regression", {RegressionStatsJson, WithNextDraw<RegressionStatsText>}},
};

}  // namespace

// Compares by content and returns a pointer into the constant table, so it stays valid for the
// whole run and nobody frees it. For a report without an entry, such as "trend", the null makes
// StatsFormatOf refuse --stats.
const ReportStatistics* StatisticsOf(const std::string& report_name) {
  for (const NamedStatistics& s : kStatistics) {
    if (report_name == s.report) return &s.statistics;
  }
  return nullptr;
}

std::vector<std::string> ReportsWithStatistics() {
  std::vector<std::string> names;
  for (const NamedStatistics& s : kStatistics) names.push_back(s.report);
  return names;
}

}  // namespace zentavo::cli
