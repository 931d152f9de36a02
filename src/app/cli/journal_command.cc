// zentavo-cli journal: what the journal of entered draws holds, line by
// line, with the date of each record and whether a start replays it.
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/cli/cli_commands.h"
#include "app/cli/cli_options.h"
#include "app/support/data_paths.h"
#include "history/draw_dates.h"
#include "history/journal.h"

namespace zentavo::cli {
namespace {

// The date of the record on line, when its second field is an index.
std::string DateOfRecordLine(const std::string& line) {
  std::istringstream in(line);
  std::string kind;
  std::string index_text;
  int index = 0;
  if (!(in >> kind >> index_text) || !ParseNumber(index_text, 0, kMaxDrawCount, &index)) return "";
  DrawDateTexts texts;
  UpdateDrawDateTexts(index, texts);
  return texts.DrawDateText;
}

}  // namespace

int RunJournal(const std::vector<std::string>& args) {
  if (!args.empty()) {
    std::cerr << "zentavo-cli journal: takes no arguments\n";
    return kExitUsage;
  }
  const std::string path = JournalPath();
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::cout << path << ": no journal; the built-in history alone is used\n";
    return kExitOk;
  }
  std::stringstream buffer;
  buffer << file.rdbuf();
  const std::string text = buffer.str();

  std::vector<std::string> lines;
  std::istringstream split(text);
  for (std::string line; std::getline(split, line);) lines.push_back(line);

  DrawHistory history = DrawHistory::BuiltIn();
  ReplayResult result = ReplayJournal(text, history);
  std::cout << path << "\n";
  if (!result.header_valid) {
    std::cout << "not a journal: its first line is not \"zentavo-journal 1\"; nothing is applied\n";
    return kExitOk;
  }
  for (const JournalLineOutcome& outcome : result.lines) {
    std::string shown = outcome.line >= 1 && outcome.line <= static_cast<int>(lines.size())
                            ? lines[outcome.line - 1]
                            : "";
    if (shown.size() > 80) shown = shown.substr(0, 77) + "...";
    std::cout << "line " << outcome.line << ": " << shown;
    std::string date = DateOfRecordLine(shown);
    if (!date.empty()) std::cout << " (" << date << ")";
    std::cout << ": " << (outcome.applied ? "applied" : "skipped, " + outcome.reason) << "\n";
  }
  std::cout << result.AppliedCount() << " applied, " << result.SkippedCount() << " skipped; "
            << history.DrawCount() << " draws held\n";
  return kExitOk;
}

}  // namespace zentavo::cli
