// Input bytes are a CSV file to import; the first byte picks the history it
// is planned over (the built-in one, one with draws entered, one a few draws
// short of the largest). Whatever the bytes, a plan with faults adds
// nothing, and a sound plan adds only draws that the journal stores and a
// start replays, at the next index, never past the largest history; the
// same file again, and the export of the history it made, find nothing to
// add.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "history/csv_draws.h"
#include "history/draw_history.h"
#include "history/journal.h"

namespace {

using namespace zentavo;

[[noreturn]] void Broken(const std::string& what) {
  std::fprintf(stderr, "csv import: %s\n", what.c_str());
  std::abort();
}

DrawHistory WithEntered(int count) {
  DrawHistory history = DrawHistory::BuiltIn();
  DrawRecord record;
  for (int i = 0; i < count; ++i) {
    for (int k = 0; k < 6; ++k) record.numbers[k] = static_cast<uint8_t>(1 + (i + 7 * k) % 42);
    std::sort(record.numbers.begin(), record.numbers.end());
    history.Append(record);
  }
  return history;
}

const DrawHistory& Base(uint8_t selector) {
  static const DrawHistory bases[] = {DrawHistory::BuiltIn(), WithEntered(300),
                                      WithEntered(kMaxDrawCount - 1380 - 4)};
  return bases[selector % 3];
}

void ExpectNothingToAdd(const std::string& text, const DrawHistory& history, const char* what) {
  const CsvImportPlan again = PlanCsvImport(text, history);
  if (!again.faults.empty()) Broken(std::string(what) + " is refused: " + again.faults[0]);
  if (!again.draws.empty()) Broken(std::string(what) + " adds draws again");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const DrawHistory& base = Base(data[0]);
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const CsvImportPlan plan = PlanCsvImport(text, base);
  if (!plan.faults.empty()) {
    if (!plan.draws.empty()) Broken("a plan with faults adds draws");
    return 0;
  }
  if (plan.first_index != base.DrawCount()) Broken("the plan does not start at the next draw");
  if (base.DrawCount() + plan.draws.size() > static_cast<size_t>(kMaxDrawCount)) {
    Broken("the plan goes past the largest history");
  }
  std::string journal(kJournalHeaderLine);
  int index = plan.first_index;
  for (const DrawRecord& draw : plan.draws) {
    if (!IsStorableDraw(draw)) Broken("draw " + std::to_string(index) + " cannot be stored");
    journal += FormatJournalRecord(JournalRecordKind::kAppend, index++, draw);
  }
  DrawHistory after = base;
  const ReplayResult replay = ReplayJournal(journal, after);
  for (const JournalLineOutcome& line : replay.lines) {
    if (!line.applied) Broken("a start skips a planned draw: " + line.reason);
  }
  if (after.DrawCount() != index) Broken("the replay does not hold every planned draw");
  if (plan.draws.empty()) return 0;
  ExpectNothingToAdd(text, after, "the same file once imported");
  ExpectNothingToAdd(DrawsCsv(after), after, "the export of the history it made");
  return 0;
}
