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

// "a, b and c".
std::string InWords(const std::vector<std::string>& names) {
  std::string words;
  for (size_t i = 0; i < names.size(); ++i) {
    words += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  }
  return words;
}

std::string StatsMisuse() {
  const std::vector<std::string> with_stats = ReportsWithStatistics();
  if (with_stats.empty()) {
    return "zentavo-cli report: --stats is not in this zentavo-cli, which was built without "
           "Boost (libboost-math-dev)\n";
  }
  return "zentavo-cli report: --stats is for " + InWords(with_stats) +
         "; --format json|text goes with it\n";
}

// Every option any report takes, and --format.
std::vector<std::string> ValueOptions() {
  std::vector<std::string> names;
  for (const Report& report : Reports()) {
    for (const ReportOption& option : report.options) {
      if (std::find(names.begin(), names.end(), option.name) == names.end()) {
        names.push_back(option.name);
      }
    }
  }
  names.push_back("--format");
  return names;
}

// One line of the usage: "zentavo-cli report" and the words, split by " | "
// and wrapped under the first, then tail.
std::string UsageLines(const std::vector<std::string>& words, const std::string& tail) {
  constexpr size_t kWidth = 90;
  const std::string indent(26, ' ');
  std::string lines;
  std::string line = "       zentavo-cli report " + words.front();
  for (size_t i = 1; i < words.size(); ++i) {
    if (line.size() + 3 + words[i].size() + 2 <= kWidth) {
      line += " | " + words[i];
    } else {
      lines += line + " |\n";
      line = indent + words[i];
    }
  }
  if (line.size() + tail.size() > kWidth) {
    lines += line + "\n";
    line = indent;
    line += tail.substr(1);
  } else {
    line += tail;
  }
  return lines + line + "\n";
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
  if ((stats && !StatisticsOf(report.name)) || (!stats && text) ||
      (text && !ParseStatsFormat(*text, format))) {
    std::cerr << StatsMisuse();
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

std::string ReportUsage() {
  std::vector<std::string> requests;
  for (const Report& report : Reports()) {
    std::string request = report.name;
    for (const ReportOption& option : report.options) {
      request += " " + std::string(option.name) + " " + option.placeholder;
    }
    requests.push_back(request);
  }
  std::string usage = UsageLines(requests, "");
  const std::vector<std::string> with_stats = ReportsWithStatistics();
  if (!with_stats.empty()) usage += UsageLines(with_stats, " ... --stats [--format json|text]");
  return usage;
}

int RunReport(const std::vector<std::string>& args) {
  if (args.empty()) {
    std::cerr << "zentavo-cli report: say which report (" << ReportNames() << ")\n";
    return kExitUsage;
  }
  Options o;
  std::string error;
  if (!ParseOptions({args.begin() + 1, args.end()}, ValueOptions(), {"--stats"}, &o, &error) ||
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
  const ReportStatistics* stats = o.Has("--stats") ? StatisticsOf(report->name) : nullptr;
  if (stats && format == StatsFormat::kText) {
    std::cout << stats->text(history, selection);
  } else {
    std::cout << ReportJson(*report, history, selection, stats) << "\n";
  }
  return kExitOk;
}

}  // namespace zentavo::cli
