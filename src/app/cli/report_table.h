#pragma once

#include <string>
#include <vector>

#include "history/draw_history.h"
#include "history/json_writer.h"

// The reports of zentavo-cli report, each said once: its name, the options
// it takes, its figures and its statistics.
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

// One option of a report: a whole number from low to high, kept in field.
struct ReportOption {
  const char* name;
  int ReportSelection::*field;
  int low;
  int high;  // or kNewestHeldDraw
};

struct Report {
  const char* name;
  std::vector<ReportOption> options;  // every option it takes, in the order they are checked
  // The keys of the report's JSON object.
  void (*figures)(JsonWriter& json, const DrawHistory& history, const ReportSelection& selection);
  // The statistics as one JSON value and as readable text; both null for a
  // report that has none.
  void (*stats_json)(JsonWriter& json, const DrawHistory& history,
                     const ReportSelection& selection);
  std::string (*stats_text)(const DrawHistory& history, const ReportSelection& selection);
};

// Every report, in the order the usage names them.
const std::vector<Report>& Reports();
// The report of that name; null when there is none.
const Report* FindReport(const std::string& name);

// The figures as one JSON object, with the statistics under "stats" when
// asked for; with_stats needs a report that has statistics.
std::string ReportJson(const Report& report, const DrawHistory& history,
                       const ReportSelection& selection, bool with_stats);
// The statistics as readable text, ended by the line on the next draw.
std::string ReportStatsText(const Report& report, const DrawHistory& history,
                            const ReportSelection& selection);

}  // namespace zentavo::cli
