#pragma once

#include <string>
#include <vector>

#include "history/draw_history.h"
#include "history/json_writer.h"

// The reports of zentavo-cli report, each said once: its name, the options
// it takes and its figures. Their statistics are in report_statistics.h.
namespace zentavo::cli {

// What a report was asked for; what it does not use stays 0.
struct ReportSelection {
  int number = 0;
  int period = 0;
  int draw = 0;
  int from = 0;
  int to = 0;
};

// An option's upper bound that is the newest held draw, whatever the count.
inline constexpr int kNewestHeldDraw = -1;

// One option of a report: a whole number from low to high, kept in field;
// the usage writes its value as placeholder.
struct ReportOption {
  const char* name;
  const char* placeholder;
  int ReportSelection::*field;
  int low;
  int high;  // or kNewestHeldDraw
};

struct Report {
  const char* name;
  std::vector<ReportOption> options;  // every option it takes, in the order they are checked
  // The keys of the report's JSON object.
  void (*figures)(JsonWriter& json, const DrawHistory& history, const ReportSelection& selection);
};

// The statistics of one report: one JSON value, and readable text ended by
// the line on the next draw.
struct ReportStatistics {
  void (*json)(JsonWriter& json, const DrawHistory& history, const ReportSelection& selection);
  std::string (*text)(const DrawHistory& history, const ReportSelection& selection);
};

// Every report, in the order the usage names them.
const std::vector<Report>& Reports();
// The report of that name; null when there is none.
const Report* FindReport(const std::string& name);

// The statistics of the report of that name; null for a report that has
// none, and for every report in a zentavo-cli built without Boost.
const ReportStatistics* StatisticsOf(const std::string& report_name);
// The names of the reports that have statistics, in the order the usage
// names them; none without Boost.
std::vector<std::string> ReportsWithStatistics();

// The figures as one JSON object, with stats (when not null) under "stats".
std::string ReportJson(const Report& report, const DrawHistory& history,
                       const ReportSelection& selection, const ReportStatistics* stats);

}  // namespace zentavo::cli
