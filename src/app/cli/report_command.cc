// zentavo-cli report: the figures of every analysis as JSON, computed by the
// same functions that the windows draw from.
#include <algorithm>
#include <iostream>

#include "app/cli/cli_commands.h"
#include "app/cli/cli_options.h"
#include "app/cli/report_table.h"
#include "app/cli/stats_format.h"
#include "app/support/file_journal.h"

namespace zentavo::cli {
namespace {

std::string ReportNames() {
  std::string names;
  for (const Report& report : Reports()) {
    names += (names.empty() ? "" : ", ") + std::string(report.name);
  }
  return names;
}

// Each report takes its own options and no other, so a mistyped request
// never passes for a different one.
bool TakesOnlyItsOptions(const Report& report, const Options& o) {
  for (const auto& [name, value] : o.values) {
    const bool its_own =
        std::any_of(report.options.begin(), report.options.end(),
                    [&](const ReportOption& option) { return name == option.name; });
    if (name != "--format" && !its_own) {
      std::cerr << "zentavo-cli report " << report.name << ": does not take " << name << "\n";
      return false;
    }
  }
  return true;
}

// The format asked for with --stats; false after a message when --stats or
// --format do not fit the request.
bool StatsFormatOf(const Report& report, const Options& o, StatsFormat* format) {
  const bool stats = o.Has("--stats");
  const auto text = o.Value("--format");
  *format = StatsFormat::kJson;
  if ((stats && !report.stats_json) || (!stats && text) ||
      (text && !ParseStatsFormat(*text, format))) {
    std::cerr
        << "zentavo-cli report: --stats is for frequency, frequency-chart, skipping, overdue, "
           "conjunction and regression; --format json|text goes with it\n";
    return false;
  }
  return true;
}

// Every option's number, checked against its range in the report's order;
// false after a message on the first that is missing or out of range.
bool ReadSelection(const Report& report, const Options& o, int newest_draw,
                   ReportSelection* selection) {
  for (const ReportOption& option : report.options) {
    const int high = option.high == kNewestHeldDraw ? newest_draw : option.high;
    auto text = o.Value(option.name);
    if (!text) {
      std::cerr << "zentavo-cli report: " << option.name << " is required\n";
      return false;
    }
    if (!ParseNumber(*text, option.low, high, &(selection->*option.field))) {
      std::cerr << "zentavo-cli report: " << option.name << " must be a whole number from "
                << option.low << " to " << high << ", not '" << *text << "'\n";
      return false;
    }
  }
  return true;
}

}  // namespace

int RunReport(const std::vector<std::string>& args) {
  if (args.empty()) {
    std::cerr << "zentavo-cli report: say which report (" << ReportNames() << ")\n";
    return kExitUsage;
  }
  Options o;
  std::string error;
  if (!ParseOptions({args.begin() + 1, args.end()},
                    {"--from", "--to", "--period", "--number", "--draw", "--format"}, {"--stats"},
                    &o, &error) ||
      !o.positional.empty()) {
    std::cerr << "zentavo-cli report: "
              << (error.empty() ? "unexpected word " + o.positional[0] : error) << "\n";
    return kExitUsage;
  }
  const Report* report = FindReport(args[0]);
  if (!report) {
    std::cerr << "zentavo-cli report: unknown report '" << args[0] << "'\n";
    return kExitUsage;
  }
  StatsFormat format;
  if (!TakesOnlyItsOptions(*report, o) || !StatsFormatOf(*report, o, &format)) return kExitUsage;
  // Reports only read: the journal is replayed, the lock is left alone.
  DrawHistory history = DrawHistory::BuiltIn();
  FileJournal journal;
  journal.Load(history, std::cerr);
  ReportSelection selection;
  if (!ReadSelection(*report, o, history.LastDrawIndex(), &selection)) return kExitUsage;
  const bool stats = o.Has("--stats");
  if (stats && format == StatsFormat::kText) {
    std::cout << ReportStatsText(*report, history, selection);
  } else {
    std::cout << ReportJson(*report, history, selection, stats) << "\n";
  }
  return kExitOk;
}

}  // namespace zentavo::cli
