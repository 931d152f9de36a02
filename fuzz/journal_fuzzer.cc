// Input bytes are replayed as a journal over the built-in history. Whatever
// the bytes, the history must stay sound: its stores agree, every stored
// draw is one that data entry could have saved, and only the records that
// the replay reports as applied changed it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "history/draw_history.h"
#include "history/journal.h"
#include "system/state_invariants.h"

namespace {

using namespace zentavo;

[[noreturn]] void Broken(const std::string& what) {
  std::fprintf(stderr, "journal replay: %s\n", what.c_str());
  std::abort();
}

bool SameArchive(const DrawHistory& a, const DrawHistory& b) {
  if (a.DrawCount() != b.DrawCount()) return false;
  for (int i = 0; i < a.DrawCount(); ++i)
    if (a.Archive(i) != b.Archive(i)) return false;
  return true;
}

// The lines after the header, each with its newline; a last line without
// one is left out, as it is never applied.
std::vector<std::string_view> RecordLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = kJournalHeaderLine.size();
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const DrawHistory built_in = DrawHistory::BuiltIn();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  DrawHistory history = built_in;
  const ReplayResult result = ReplayJournal(text, history);

  if (std::string broken = CheckHistoryInvariants(history); !broken.empty()) Broken(broken);
  if (!result.header_valid) {
    if (!SameArchive(history, built_in)) Broken("a journal without its header changed the history");
    if (result.lines.size() != 1) Broken("a bad header must be the only line reported");
    return 0;
  }
  const std::vector<std::string_view> lines = RecordLines(text);
  if (result.lines.size() < lines.size() || result.lines.size() > lines.size() + 1) {
    Broken("reported " + std::to_string(result.lines.size()) + " lines of " +
           std::to_string(lines.size()));
  }
  int appends = 0;
  for (size_t i = 0; i < result.lines.size(); ++i) {
    const JournalLineOutcome& o = result.lines[i];
    if (o.line != static_cast<int>(i) + 2) Broken("line numbers out of order");
    if (o.applied == !o.reason.empty()) Broken("a line must be either applied or given a reason");
    if (i >= lines.size()) {
      if (o.applied) Broken("a last line without its newline was applied");
      continue;
    }
    if (o.applied && lines[i].substr(0, 7) == "append ") ++appends;
  }
  if (history.DrawCount() != built_in.DrawCount() + appends) {
    Broken("DrawCount " + std::to_string(history.DrawCount()) + " after " +
           std::to_string(appends) + " applied appends");
  }
  for (int i = 0; i < history.DrawCount(); ++i) {
    const bool untouched = i < built_in.DrawCount() && history.Archive(i) == built_in.Archive(i);
    if (!untouched && !IsStorableDraw(history.Archive(i))) {
      Broken("draw " + std::to_string(i) + " holds numbers that data entry could not have saved");
    }
    // Corrections reach only the newest 208 draws at their time, so a draw
    // older than every one of those stays as built in.
    if (!untouched && i < built_in.DrawCount() - kRingSize) {
      Broken("draw " + std::to_string(i) + " is too old to be corrected, yet changed");
    }
  }
  DrawHistory again = built_in;
  ReplayJournal(text, again);
  if (!SameArchive(history, again)) Broken("two replays of the same journal disagree");
  return 0;
}
