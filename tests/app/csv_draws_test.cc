/*
 * Tests the CSV export of draws and the planning of an import against the same layout. Expected
 * dates come from a schedule worked out here by day numbers, and Row turns a draw index into a
 * matching line, so a case can state just what it changes. The import tests plan against the
 * built-in history of 1380 draws, which makes draw 1380 of 1997-03-01 the next one to add. They
 * compare fault messages as whole lists, so wording, line numbers and order all count.
 */
#include "history/csv_draws.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "fair_history.h"
#include "history/civil_calendar.h"
#include "history/csv_format.h"

namespace zentavo {
namespace {

using app_testing::Record;
using namespace std::string_literals;

// The draw schedule by day numbers of the civil calendar: weekly on
// Saturdays from 1983-05-07, then from 1984-07-18 on Wednesday and
// Saturday in turn.
testing::CivilDate ScheduleDate(int index) {
  // Index 62 is the last weekly draw: 62 * 7 = 434 days after the start, 1984-07-14.
  if (index <= 62) return testing::CivilFromDays(testing::DaysFromCivil(1983, 5, 7) + 7L * index);
  // From here two draws make a week: k / 2 counts whole weeks from a Wednesday and k % 2 adds the
  // three days to Saturday. Index 1380 gives k = 1317, so 658 weeks and 3 days, which is Saturday
  // 1997-03-01.
  const int k = index - 63;
  return testing::CivilFromDays(testing::DaysFromCivil(1984, 7, 18) + 7L * (k / 2) + 3 * (k % 2));
}

// Pads with zeros, so that March is 03; the import refuses the form 1997-3-01.
std::string Iso(const testing::CivilDate& d) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", d.year, d.month, d.day);
  return buffer;
}

// The names start at Sunday because the weekday number is used directly as the index, with 0 for
// Sunday.
std::string Weekday(const testing::CivilDate& d) {
  static const char* names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                "Thursday", "Friday", "Saturday"};
  return names[testing::WeekdayOfDays(testing::DaysFromCivil(d.year, d.month, d.day))];
}

// A row of the export's layout for draw index of the schedule.
std::string Row(int index, const std::string& numbers) {
  // Index, date and weekday agree by construction, while numbers is pasted in as it stands. That
  // lets a case pass seven numbers, a letter or control bytes and have only that part at fault.
  const testing::CivilDate d = ScheduleDate(index);
  return std::to_string(index) + "," + Iso(d) + "," + Weekday(d) + "," + numbers + "\r\n";
}

TEST(DrawsCsv, EveryHeldDrawWithItsCalendarDate) {
  const DrawHistory history = DrawHistory::BuiltIn();
  const std::string csv = DrawsCsv(history);
  const std::vector<CsvRow> rows = ParseCsv(csv);
  // One header row and 1380 draws.
  ASSERT_EQ(rows.size(), 1381u);
  EXPECT_EQ(csv.substr(0, csv.find("\r\n")), kDrawsCsvHeader);
  // Every record ends with CRLF, none with a bare LF.
  size_t lf = 0, crlf = 0;
  // Counts line feeds, and apart from them those that follow a carriage return. Equal counts rule
  // out a bare LF, and 1381 of them mean that the last row is ended as well.
  for (size_t i = 0; i < csv.size(); ++i) {
    if (csv[i] == '\n') ++lf;
    if (csv[i] == '\n' && i > 0 && csv[i - 1] == '\r') ++crlf;
  }
  EXPECT_EQ(lf, 1381u);
  EXPECT_EQ(crlf, 1381u);
  for (int i = 0; i < history.DrawCount(); ++i) {
    // Row 0 is the header, so draw i stands in row i + 1. The size is asserted, not just expected,
    // because the fields up to index 8 are read below.
    const CsvRow& row = rows[i + 1];
    ASSERT_EQ(row.fields.size(), 9u) << i;
    EXPECT_EQ(row.fields[0], std::to_string(i));
    EXPECT_EQ(row.fields[1], Iso(ScheduleDate(i))) << i;
    EXPECT_EQ(row.fields[2], Weekday(ScheduleDate(i))) << i;
    for (int k = 0; k < 6; ++k)
      EXPECT_EQ(row.fields[3 + k], std::to_string(history.Archive(i).numbers[k]));
  }
  EXPECT_EQ(rows[1].fields, (std::vector<std::string>{"0", "1983-05-07", "Saturday", "1", "3", "5",
                                                      "12", "25", "31"}));
  EXPECT_EQ(rows[540].fields[3], "0");  // draw 539, numbers not held
  // The last held draw is 1379: k = 1316 is even, so it falls on a Wednesday.
  EXPECT_EQ(rows[1380].fields[1], "1997-02-26");
}

// GoogleTest makes a new fixture object for each test, so the tests don't share a history.
class CsvImport : public ::testing::Test {
 protected:
  DrawHistory history_ = DrawHistory::BuiltIn();
  const std::string header_ = std::string(kDrawsCsvHeader) + "\r\n";
};

// So that a script may run the same import again.
TEST_F(CsvImport, TheSameRowsAgainAreSoundWithNothingToAdd) {
  // In this and the later tests plan.faults[0] is evaluated only when the check fails, which is
  // when the list has a first element to show.
  const CsvImportPlan plan = PlanCsvImport(DrawsCsv(history_), history_);
  EXPECT_TRUE(plan.faults.empty()) << plan.faults[0];
  EXPECT_TRUE(plan.draws.empty());
  // With nothing to add, first_index still names the draw after the last held one.
  EXPECT_EQ(plan.first_index, 1380);
}

// What spreadsheets write for "CSV UTF-8" starts with a byte order mark.
TEST_F(CsvImport, AByteOrderMarkBeforeTheHeaderIsPassedOver) {
  // Both layouts are tried, each with a row of its own shape for the same draw: nine fields after
  // the full header, seven after the short one.
  for (const std::string& header : {header_, std::string("date,n1,n2,n3,n4,n5,n6\r\n")}) {
    const bool full = header == header_;
    const std::string row = full ? Row(1380, "1,2,3,4,5,6") : "1997-03-01,1,2,3,4,5,6\r\n";
    const CsvImportPlan plan = PlanCsvImport("\xEF\xBB\xBF" + header + row, history_);
    EXPECT_TRUE(plan.faults.empty()) << plan.faults[0];
    EXPECT_EQ(plan.draws, std::vector<DrawRecord>{Record(1, 2, 3, 4, 5, 6)});
  }
}

TEST_F(CsvImport, AnExportWithRowsAddedAddsThoseRows) {
  // The held rows are repeated first and must match the history; only the two after them are
  // planned.
  const std::string csv =
      DrawsCsv(history_) + Row(1380, "3,9,17,22,30,41") + Row(1381, "42,1,7,8,2,40");
  const CsvImportPlan plan = PlanCsvImport(csv, history_);
  ASSERT_TRUE(plan.faults.empty()) << plan.faults[0];
  EXPECT_EQ(plan.first_index, 1380);
  ASSERT_EQ(plan.draws.size(), 2u);
  EXPECT_EQ(plan.draws[0], Record(3, 9, 17, 22, 30, 41));
  EXPECT_EQ(plan.draws[1], Record(1, 2, 7, 8, 40, 42));  // sorted
}

// This layout has neither index nor weekday, so the date alone places a row. The text also ends
// its lines with a bare LF and closes with an empty line, and neither counts as a fault.
TEST_F(CsvImport, TheShortLayoutStartsAtTheNextDraw) {
  const std::string csv =
      "date,n1,n2,n3,n4,n5,n6\n1997-03-01,1,2,3,4,5,6\n1997-03-05,7,8,9,10,11,12\n\n";
  const CsvImportPlan plan = PlanCsvImport(csv, history_);
  ASSERT_TRUE(plan.faults.empty()) << plan.faults[0];
  EXPECT_EQ(plan.draws.size(), 2u);
}

TEST_F(CsvImport, EveryFaultIsNamedByItsLineAndNothingIsPlanned) {
  const struct {
    const char* what;
    std::string rows;
    // The full list in line order, with one fault for each bad line even where a line holds
    // several bad bytes.
    std::vector<std::string> faults;
  } cases[] = {
      {"a bad date",
       "1380,1997-3-01,Saturday,1,2,3,4,5,6\r\n",
       {"line 2: '1997-3-01' is not a date in the form YYYY-MM-DD"}},
      {"a day the calendar lacks",
       "1380,1997-02-30,Saturday,1,2,3,4,5,6\r\n",
       {"line 2: no draw falls on 1997-02-30 (draws are on Wednesdays and Saturdays)"}},
      {"no draw that day",
       "1380,1997-03-02,Sunday,1,2,3,4,5,6\r\n",
       {"line 2: no draw falls on 1997-03-02 (draws are on Wednesdays and Saturdays)"}},
      {"a first row past the next draw",
       Row(1381, "1,2,3,4,5,6"),
       {"line 2: the draws must go on from those held: the first row must be a held draw or "
        "the next draw to add, draw 1380 of 1997-03-01 (Saturday)"}},
      {"a date out of order",
       Row(1380, "1,2,3,4,5,6") + Row(1382, "1,2,3,4,5,6"),
       {"line 3: the date is out of order: this row should be draw 1381 of 1997-03-05 "
        "(Wednesday)"}},
      {"a repeated number", Row(1380, "1,2,2,4,5,6"), {"line 2: number 2 is repeated"}},
      {"a number above 42", Row(1380, "1,2,3,4,5,43"), {"line 2: number 43 is outside 1..42"}},
      {"a zero", Row(1380, "0,2,3,4,5,6"), {"line 2: number 0 is outside 1..42"}},
      {"not a number",
       Row(1380, "1,2,x,4,5,6"),
       {"line 2: 'x' is not a whole number from 0 to 255"}},
      {"a field too few",
       "1380,1997-03-01,Saturday,1,2,3,4,5\r\n",
       {"line 2: 8 fields, but the header has 9"}},
      {"a field too many", Row(1380, "1,2,3,4,5,6,7"), {"line 2: 10 fields, but the header has 9"}},
      {"a wrong index",
       "1390,1997-03-01,Saturday,1,2,3,4,5,6\r\n",
       {"line 2: index '1390' does not match the date, which is draw 1380 of 1997-03-01 "
        "(Saturday)"}},
      {"a wrong weekday",
       "1380,1997-03-01,Sunday,1,2,3,4,5,6\r\n",
       {"line 2: weekday 'Sunday' does not match the date, which is draw 1380 of 1997-03-01 "
        "(Saturday)"}},
      {"a held draw changed",
       Row(1379, "1,2,3,4,5,6") + Row(1380, "1,2,3,4,5,6"),
       {"line 2: draw 1379 of 1997-02-26 (Wednesday) is held with other numbers (19 20 28 29 30 "
        "36); "
        "an import adds draws, it does not change them"}},
      {"a broken quote",
       Row(1380, "1,2,3,4,5,6") + "1381,\"1997-03-05,Wednesday,1,2,3,4,5,6\r\n",
       {"line 3: a quoted field is not closed"}},
      {"a NUL after a number",
       "1380,1997-03-01,Saturday,1\0zz,2,3,4,5,6\r\n"s,
       {"line 2: byte 0x00 at column 27 is not text (a NUL); a CSV file of draws holds only "
        "dates, names and numbers"}},
      {"control bytes after the last number",
       Row(1380, "1,2,3,4,5,6\0\1\2"s),
       {"line 2: byte 0x00 at column 37 is not text (a NUL); a CSV file of draws holds only "
        "dates, names and numbers"}},
      {"a byte beyond ASCII",
       Row(1380, "1,2,3,4,5,6") + "1381,1997-03-05,Mi\xC3\xA9rcoles,1,2,3,4,5,6\r\n",
       {"line 3: byte 0xc3 at column 19 is not text (not printable ASCII); a CSV file of draws "
        "holds only dates, names and numbers"}},
      {"a byte order mark that does not lead the file",
       "\xEF\xBB\xBF" + Row(1380, "1,2,3,4,5,6"),
       {"line 2: byte 0xef at column 1 is not text (not printable ASCII); a CSV file of draws "
        "holds only dates, names and numbers"}},
      {"a NUL inside quotes",
       "1380,\"1997-03-01\0\",Saturday,1,2,3,4,5,6\r\n"s,
       {"line 2: byte 0x00 at column 17 is not text (a NUL); a CSV file of draws holds only "
        "dates, names and numbers"}},
      {"several faults",
       Row(1380, "1,1,3,4,5,6") + Row(1381, "1,2,3,4,5,99") + "1382,1997-03-08\r\n",
       {"line 2: number 1 is repeated", "line 3: number 99 is outside 1..42",
        "line 4: 2 fields, but the header has 9"}},
  };
  for (const auto& c : cases) {
    // Puts the name of the case into failure messages, as all cases share the same checks.
    SCOPED_TRACE(c.what);
    const CsvImportPlan plan = PlanCsvImport(header_ + c.rows, history_);
    EXPECT_EQ(plan.faults, c.faults);
    EXPECT_TRUE(plan.draws.empty());
  }
}

TEST_F(CsvImport, AFileWithoutItsHeaderOrRowsIsRefused) {
  EXPECT_EQ(PlanCsvImport("", history_).faults,
            std::vector<std::string>{
                "the file is empty; its first line must be the header "
                "'index,date,weekday,n1,n2,n3,n4,n5,n6' or 'date,n1,n2,n3,n4,n5,n6'"});
  // The first line is always judged as a header, so a sound draw row there is reported as a wrong
  // header.
  EXPECT_EQ(
      PlanCsvImport(Row(1380, "1,2,3,4,5,6"), history_).faults,
      std::vector<std::string>{"line 1: the header must be 'index,date,weekday,n1,n2,n3,n4,n5,n6' "
                               "or 'date,n1,n2,n3,n4,n5,n6'"});
  EXPECT_EQ(PlanCsvImport(header_, history_).faults,
            std::vector<std::string>{"no draws follow the header"});
  // A bad byte in the header gives a single fault that also repeats the accepted headers. The 36
  // characters of the header put the NUL at column 37.
  EXPECT_EQ(PlanCsvImport("index,date,weekday,n1,n2,n3,n4,n5,n6\0\r\n"s, history_).faults,
            std::vector<std::string>{
                "line 1: byte 0x00 at column 37 is not text (a NUL); a CSV file of draws holds "
                "only dates, names and numbers; the header must be "
                "'index,date,weekday,n1,n2,n3,n4,n5,n6' or 'date,n1,n2,n3,n4,n5,n6'"});
}

TEST_F(CsvImport, NoDrawPastTheLargestHistory) {
  // One place is left: draws 0 to 32765 are held, so 32766 still fits and 32767 doesn't.
  const DrawHistory nearly_full =
      DrawHistory::FromArchive(app_testing::FairArchive(3, kMaxDrawCount - 1));
  // The rows go on from the export's last line, on the real dates of the
  // two draws after it (December 2297, past the century years 2100 and 2200).
  const std::string csv = DrawsCsv(nearly_full);
  // The export ends with CRLF, so the search starts one byte before that pair to find the one
  // ending the row above. Adding 2 steps over it, which leaves the last row with its own line end.
  const std::string last_held = csv.substr(csv.rfind("\r\n", csv.size() - 3) + 2);
  const CsvImportPlan plan =
      PlanCsvImport(header_ + last_held + "32766,2297-12-04,Saturday,1,2,3,4,5,6\r\n" +
                        "32767,2297-12-08,Wednesday,1,2,3,4,5,6\r\n",
                    nearly_full);
  EXPECT_EQ(plan.faults,
            std::vector<std::string>{"line 4: the history holds at most 32767 draws; draw "
                                     "32767 of 2297-12-08 (Wednesday) cannot be added"});
}

}  // namespace
}  // namespace zentavo
