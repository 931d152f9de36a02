// zentavo-cli journal: what the journal of entered draws holds, line by
// line, with the date of each record and whether a start replays it. It
// reads the file as a start does, so it refuses what a start refuses.
#include <iostream>
#include <sstream>

#include "app/cli/cli_commands.h"
#include "app/cli/cli_options.h"
#include "app/support/data_paths.h"
#include "app/support/journal_file_reader.h"
#include "history/draw_dates.h"
#include "history/journal.h"

namespace zentavo::cli {
namespace {

// The date of the record on line, when its second field is an index.
std::string DateOfRecordLine(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::string kind;
  std::string index_text;
  int index = 0;
  if (!(in >> kind >> index_text) || !ParseNumber(index_text, 0, kMaxDrawCount, &index)) return "";
  DrawDateTexts texts;
  UpdateDrawDateTexts(index, texts);
  return texts.DrawDateText;
}

// The text of each line, found as the replay reaches it.
class LineFinder {
 public:
  explicit LineFinder(std::string_view text) : text_(text) {}
  std::string_view Line(int number) {
    while (line_ < number && start_ < text_.size()) {
      const size_t end = text_.find('\n', start_);
      current_ = text_.substr(start_, end == std::string_view::npos ? end : end - start_);
      start_ = end == std::string_view::npos ? text_.size() : end + 1;
      ++line_;
    }
    return line_ == number ? current_ : std::string_view();
  }

 private:
  std::string_view text_;
  size_t start_ = 0;
  int line_ = 0;
  std::string_view current_;
};

}  // namespace

int RunJournal(const std::vector<std::string>& args) {
  if (!args.empty() && args[0] == "undo") return RunJournalUndo({args.begin() + 1, args.end()});
  if (!args.empty()) {
    std::cerr << "zentavo-cli journal: takes no arguments\n";
    return kExitUsage;
  }
  const std::string path = JournalPath();
  const JournalFileRead read = ReadJournalFile(path);
  DrawHistory history = DrawHistory::BuiltIn();
  switch (read.state) {
    case JournalFileRead::State::kAbsent:
      std::cout << path << ": no journal; the built-in history alone is used\n";
      return kExitOk;
    case JournalFileRead::State::kRefused:
      std::cout << path << ": " << read.problem
                << "; a start replays nothing of it and refuses saves; " << history.DrawCount()
                << " draws held\n";
      return kExitOk;
    case JournalFileRead::State::kRead: break;
  }
  std::cout << path << "\n";
  LineFinder lines(read.text);
  const ReplayCounts counts =
      ReplayJournalLines(read.text, history, [&](const JournalLineOutcome& outcome) {
        if (outcome.line == 1) return;  // a bad header, said below
        std::string shown(lines.Line(outcome.line));
        if (shown.size() > 80) shown = shown.substr(0, 77) + "...";
        std::cout << "line " << outcome.line << ": " << shown;
        const std::string date = DateOfRecordLine(shown);
        if (!date.empty()) std::cout << " (" << date << ")";
        std::cout << ": " << (outcome.applied ? "applied" : "skipped, " + outcome.reason) << "\n";
      });
  if (!counts.header_valid) {
    std::cout << "not a journal: its first line is not \"zentavo-journal 1\"; nothing is applied, "
                 "and a start refuses saves\n";
    return kExitOk;
  }
  std::cout << counts.applied << " applied, " << counts.skipped << " skipped; "
            << history.DrawCount() << " draws held\n";
  return kExitOk;
}

}  // namespace zentavo::cli
