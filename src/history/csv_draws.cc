#include "history/csv_draws.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <tuple>
#include <utility>

#include "history/csv_format.h"
#include "history/draw_dates.h"
#include "history/journal.h"
#include "history/whole_number.h"

namespace zentavo {

namespace {

struct Day {
  int year = 0, month = 0, day = 0;
  friend bool operator<(const Day& a, const Day& b) {
    return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
  }
  friend bool operator==(const Day& a, const Day& b) {
    return std::tie(a.year, a.month, a.day) == std::tie(b.year, b.month, b.day);
  }
};

Day DayOfDraw(int index) {
  const DrawDate date = DateOfDraw(index);
  return {date.year, date.month, date.day};
}

std::string IsoText(const Day& d) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", d.year, d.month, d.day);
  return buffer;
}

std::string DrawText(int index) {
  return "draw " + std::to_string(index) + " of " + IsoText(DayOfDraw(index)) + " (" +
         DateOfDraw(index).weekday + ")";
}

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool ParseIsoDate(const std::string& text, Day* out) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  int year = 0, month = 0, day = 0;
  // Whether the day exists is left to the search for its draw, as the
  // schedule's own leap rule decides the dates of draws.
  if (!ParseNumber(text.substr(0, 4), 1, 9999, &year) ||
      !ParseNumber(text.substr(5, 2), 1, 12, &month) ||
      !ParseNumber(text.substr(8, 2), 1, 31, &day)) {
    return false;
  }
  *out = {year, month, day};
  return true;
}

// Draw dates grow with the index, so a binary search finds a date's draw.
std::optional<int> DrawOfDay(const Day& day) {
  int low = 0, high = kMaxDrawCount;  // the first draw that can never be added included
  while (low <= high) {
    const int mid = low + (high - low) / 2;
    const Day at = DayOfDraw(mid);
    if (at == day) return mid;
    if (at < day) {
      low = mid + 1;
    } else {
      high = mid - 1;
    }
  }
  return std::nullopt;
}

// Where the fields of a row stand under the header the file has.
struct Layout {
  bool full = true;  // index and weekday present
  size_t fields() const { return full ? 9 : 7; }
  size_t date() const { return full ? 1 : 0; }
  size_t first_number() const { return full ? 3 : 1; }
};

bool ReadHeader(const CsvRow& row, Layout* layout) {
  std::string joined;
  for (size_t i = 0; i < row.fields.size(); ++i)
    joined += (i ? "," : "") + Lower(Trim(row.fields[i]));
  if (joined == kDrawsCsvHeader) {
    layout->full = true;
  } else if (joined == kShortDrawsCsvHeader) {
    layout->full = false;
  } else {
    return false;
  }
  return true;
}

// Faults by the line they are on.
using Faults = std::vector<std::pair<int, std::string>>;

// Checks one row that should be draw index; adds each fault found.
class RowCheck {
 public:
  RowCheck(const CsvRow& row, const Layout& layout, const DrawHistory& history, Faults* faults)
      : row_(row), layout_(layout), history_(history), faults_(faults) {}

  void Fault(const std::string& what) { faults_->push_back({row_.line, what}); }

  void CheckIndexAndWeekday(int index) {
    if (!layout_.full) return;
    const std::string index_text = Trim(row_.fields[0]);
    if (index_text != std::to_string(index)) {
      Fault("index '" + index_text + "' does not match the date, which is " + DrawText(index));
    }
    const std::string weekday = Trim(row_.fields[2]);
    if (Lower(weekday) != Lower(DateOfDraw(index).weekday)) {
      Fault("weekday '" + weekday + "' does not match the date, which is " + DrawText(index));
    }
  }

  // The record of the row's six numbers, sorted; none after a fault.
  std::optional<DrawRecord> Numbers() {
    std::vector<int> numbers;
    for (size_t i = layout_.first_number(); i < layout_.fields(); ++i) {
      const std::string text = Trim(row_.fields[i]);
      int n = 0;
      if (!ParseNumber(text, 0, 255, &n)) {
        Fault("'" + text + "' is not a whole number from 0 to 255");
        return std::nullopt;
      }
      numbers.push_back(n);
    }
    std::sort(numbers.begin(), numbers.end());
    DrawRecord record;
    for (size_t i = 0; i < numbers.size(); ++i)
      record.numbers[i] = static_cast<uint8_t>(numbers[i]);
    return record;
  }

  void CheckHeld(int index, const DrawRecord& record) {
    const DrawRecord& held = history_.Archive(index);
    if (record == held) return;
    std::string shown;
    for (uint8_t n : held.numbers) shown += (shown.empty() ? "" : " ") + std::to_string(n);
    Fault(DrawText(index) + " is held with other numbers (" + shown +
          "); an import adds draws, it does not change them");
  }

  // True when record, sorted, may be stored as a new draw.
  bool CheckNew(const DrawRecord& record) {
    bool sound = true;
    for (size_t i = 0; i < record.numbers.size(); ++i) {
      const int n = record.numbers[i];
      const bool repeat = i > 0 && record.numbers[i - 1] == n;
      const bool outside = n < 1 || n > 42;
      if (repeat || outside) sound = false;
      if (repeat && (i < 2 || record.numbers[i - 2] != n) && !outside) {
        Fault("number " + std::to_string(n) + " is repeated");
      } else if (!repeat && outside) {
        Fault("number " + std::to_string(n) + " is outside 1..42");
      }
    }
    return sound && IsStorableDraw(record);
  }

 private:
  const CsvRow& row_;
  const Layout& layout_;
  const DrawHistory& history_;
  Faults* faults_;
};

// The draw index of each row's date, none where the row cannot give one.
std::vector<std::optional<int>> DateIndices(const std::vector<CsvRow>& rows, const Layout& layout,
                                            const DrawHistory& history, Faults* faults) {
  std::vector<std::optional<int>> indices;
  for (const CsvRow& row : rows) {
    RowCheck check(row, layout, history, faults);
    indices.emplace_back();
    if (!row.fault.empty()) {
      check.Fault(row.fault);
    } else if (row.fields.size() != layout.fields()) {
      check.Fault(std::to_string(row.fields.size()) + " fields, but the header has " +
                  std::to_string(layout.fields()));
    } else {
      const std::string text = Trim(row.fields[layout.date()]);
      Day day;
      if (!ParseIsoDate(text, &day)) {
        check.Fault("'" + text + "' is not a date in the form YYYY-MM-DD");
      } else if (!(indices.back() = DrawOfDay(day))) {
        check.Fault("no draw falls on " + text + " (draws are on Wednesdays and Saturdays)");
      }
    }
  }
  return indices;
}

}  // namespace

std::string DrawsCsv(const DrawHistory& history) {
  std::string csv = std::string(kDrawsCsvHeader) + "\r\n";
  for (int i = 0; i < history.DrawCount(); ++i) {
    std::vector<std::string> fields{std::to_string(i), IsoText(DayOfDraw(i)),
                                    DateOfDraw(i).weekday};
    for (uint8_t n : history.Archive(i).numbers) fields.push_back(std::to_string(n));
    csv += CsvRecord(fields);
  }
  return csv;
}

CsvImportPlan PlanCsvImport(std::string_view text, const DrawHistory& history) {
  CsvImportPlan plan;
  plan.first_index = history.DrawCount();
  // What spreadsheets put in front of a file saved as "CSV UTF-8".
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }
  std::vector<CsvRow> rows = ParseCsv(text);
  rows.erase(std::remove_if(rows.begin(), rows.end(),
                            [](const CsvRow& r) {
                              return r.fault.empty() && r.fields == std::vector<std::string>{""};
                            }),
             rows.end());
  const std::string headers =
      std::string("'") + kDrawsCsvHeader + "' or '" + kShortDrawsCsvHeader + "'";
  Layout layout;
  if (rows.empty()) {
    plan.faults.push_back("the file is empty; its first line must be the header " + headers);
    return plan;
  }
  if (!rows[0].fault.empty() || !ReadHeader(rows[0], &layout)) {
    const std::string fault = rows[0].fault.empty() ? "" : rows[0].fault + "; ";
    plan.faults.push_back("line " + std::to_string(rows[0].line) + ": " + fault +
                          "the header must be " + headers);
    return plan;
  }
  rows.erase(rows.begin());
  if (rows.empty()) {
    plan.faults.push_back("no draws follow the header");
    return plan;
  }

  Faults faults;
  const std::vector<std::optional<int>> dated = DateIndices(rows, layout, history, &faults);
  // The rows are consecutive draws from the first one on; the first row
  // with a good date tells where they begin.
  std::optional<int> start;
  for (size_t j = 0; j < rows.size() && !start; ++j) {
    if (dated[j]) start = *dated[j] - static_cast<int>(j);
  }
  const int next = history.DrawCount();
  if (start && (*start < 0 || *start > next)) {
    faults.push_back({rows[0].line,
                      "the draws must go on from those held: the first row must be a held draw or "
                      "the next draw to add, " +
                          DrawText(next)});
    start.reset();
  }
  for (size_t j = 0; j < rows.size(); ++j) {
    if (!dated[j]) continue;
    RowCheck check(rows[j], layout, history, &faults);
    const int index = start ? *start + static_cast<int>(j) : *dated[j];
    const bool in_order = *dated[j] == index;
    if (in_order) {
      check.CheckIndexAndWeekday(index);
    } else {
      check.Fault("the date is out of order: this row should be " + DrawText(index));
    }
    const std::optional<DrawRecord> record = check.Numbers();
    if (!record) continue;
    if (index < next) {
      // Which held draw a row out of order meant is unknown.
      if (in_order) check.CheckHeld(index, *record);
    } else if (index >= kMaxDrawCount) {
      check.Fault("the history holds at most " + std::to_string(kMaxDrawCount) + " draws; " +
                  DrawText(index) + " cannot be added");
    } else if (check.CheckNew(*record)) {
      plan.draws.push_back(*record);
    }
  }
  std::stable_sort(faults.begin(), faults.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [line, what] : faults)
    plan.faults.push_back("line " + std::to_string(line) + ": " + what);
  if (!plan.faults.empty()) plan.draws.clear();
  return plan;
}

std::vector<std::string> ShownCsvFaults(const std::vector<std::string>& faults) {
  if (faults.size() <= kCsvFaultsNamed) return faults;
  std::vector<std::string> shown(faults.begin(), faults.begin() + kCsvFaultsNamed);
  shown.push_back("and " + std::to_string(faults.size() - kCsvFaultsNamed) + " more faults");
  return shown;
}

}  // namespace zentavo
