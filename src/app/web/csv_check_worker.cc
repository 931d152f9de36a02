// The check of a CSV file of draws, in a worker of its own so that a file
// of a million faulty rows never holds up the page: the page sends the
// numbers of every held draw and the file's bytes, and takes back the draws
// to add or the faults to show. The page adds the draws itself, in its own
// journal, when its history is still the one that was checked.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "history/csv_draws.h"

namespace zentavo {
namespace {

// What the last check found, until the next one.
struct CheckResult {
  int first_index = 0;
  std::vector<uint8_t> numbers;  // six a draw
  std::string faults;            // one a line; empty when the file is sound
};

CheckResult& LastCheck() {
  static CheckResult result;
  return result;
}

DrawHistory HeldHistory(const uint8_t* numbers, int draw_count) {
  std::vector<DrawRecord> archive(static_cast<size_t>(draw_count));
  for (int i = 0; i < draw_count; ++i) {
    for (int k = 0; k < 6; ++k) archive[i].numbers[k] = numbers[6 * i + k];
  }
  return DrawHistory::FromArchive(std::move(archive));
}

}  // namespace
}  // namespace zentavo

extern "C" {

// Checks size bytes of text against the draw_count held draws of numbers;
// how many draws the file adds (none when it has faults).
EMSCRIPTEN_KEEPALIVE int zentavo_csv_check(const uint8_t* numbers, int draw_count, const char* text,
                                           int size) {
  using namespace zentavo;
  const DrawHistory history = HeldHistory(numbers, draw_count);
  const CsvImportPlan plan =
      PlanCsvImport(std::string_view(text, static_cast<size_t>(size)), history);
  CheckResult& result = LastCheck();
  result = CheckResult{};
  result.first_index = plan.first_index;
  for (const std::string& fault : ShownCsvFaults(plan.faults))
    result.faults += (result.faults.empty() ? "" : "\n") + fault;
  for (const DrawRecord& draw : plan.draws)
    result.numbers.insert(result.numbers.end(), draw.numbers.begin(), draw.numbers.end());
  return static_cast<int>(plan.draws.size());
}

EMSCRIPTEN_KEEPALIVE int zentavo_csv_first_index() { return zentavo::LastCheck().first_index; }
EMSCRIPTEN_KEEPALIVE const uint8_t* zentavo_csv_numbers() {
  return zentavo::LastCheck().numbers.data();
}
EMSCRIPTEN_KEEPALIVE const char* zentavo_csv_faults() {
  return zentavo::LastCheck().faults.c_str();
}

}  // extern "C"
