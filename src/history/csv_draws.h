#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "history/draw_history.h"
#include "history/draw_record.h"

// The held draws as CSV, and the check of a CSV file of draws to add.
namespace zentavo {

inline constexpr const char* kDrawsCsvHeader = "index,date,weekday,n1,n2,n3,n4,n5,n6";
inline constexpr const char* kShortDrawsCsvHeader = "date,n1,n2,n3,n4,n5,n6";
// Far above an export of every draw the history can hold (about 1.5 MiB).
inline constexpr size_t kMaxDrawsCsvBytes = 16u << 20;

// The header, then one record per held draw: its index, its date in ISO
// form (YYYY-MM-DD), its weekday and its six numbers (six zeros for a draw
// whose numbers are not held).
std::string DrawsCsv(const DrawHistory& history);

// What an import of a CSV file would add to history. The file has one of
// the two headers above, then one draw a row, each the draw after the row
// before it. Rows may begin with draws held already, repeated exactly as
// they are held (so an export with rows added imports as it stands); the
// first row that is not held must be the next draw. Numbers of a new draw
// may stand in any order. Empty lines are passed over, and so is a UTF-8
// byte order mark in front of the header.
struct CsvImportPlan {
  int first_index = 0;  // of the first new draw
  // The new draws in order, numbers ascending; none when every row is held
  // already.
  std::vector<DrawRecord> draws;
  // Every fault found, each naming its line; the import may go ahead only
  // when there is none.
  std::vector<std::string> faults;
};

CsvImportPlan PlanCsvImport(std::string_view text, const DrawHistory& history);

// A file of thousands of faulty rows would bury the first faults: these
// many are named, the rest counted.
inline constexpr size_t kCsvFaultsNamed = 20;
// The faults to show: the first kCsvFaultsNamed, then "and N more faults"
// when there are more.
std::vector<std::string> ShownCsvFaults(const std::vector<std::string>& faults);

}  // namespace zentavo
