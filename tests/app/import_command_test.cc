#include <gtest/gtest.h>

#include <filesystem>

#include "app/cli/cli_commands.h"
#include "fair_history.h"
#include "history/journal.h"
#include "temp_home.h"

namespace zentavo::cli {
namespace {

using app_testing::ReadFile;
using app_testing::Record;
using app_testing::WriteFile;

using ImportCommandTest = app_testing::TempHome;

// A save cut short exactly before its newline leaves a whole record but for
// that byte: it was never confirmed and never replays, and what the import
// writes after it must not make it whole.
TEST_F(ImportCommandTest, AnUnfinishedLastLineStaysUnapplied) {
  std::string cut =
      FormatJournalRecord(JournalRecordKind::kAppend, 1381, Record(7, 8, 9, 10, 11, 12));
  cut.pop_back();
  std::filesystem::create_directories(DataHome() + "/zentavo");
  WriteFile(JournalFile(),
            std::string(kJournalHeaderLine) +
                FormatJournalRecord(JournalRecordKind::kAppend, 1380, Record(1, 2, 3, 4, 5, 6)) +
                cut);
  const std::string csv = root_ + "/next.csv";
  WriteFile(csv, "date,n1,n2,n3,n4,n5,n6\n1997-03-05,20,21,22,23,24,25\n");
  ASSERT_EQ(RunImport({"csv", csv}), 0);

  DrawHistory history = DrawHistory::BuiltIn();
  const ReplayResult replay = ReplayJournal(ReadFile(JournalFile()), history);
  EXPECT_EQ(replay.SkippedCount(), 0);
  ASSERT_EQ(history.DrawCount(), 1382);
  EXPECT_EQ(history.Archive(1380), Record(1, 2, 3, 4, 5, 6));
  EXPECT_EQ(history.Archive(1381), Record(20, 21, 22, 23, 24, 25));
}

}  // namespace
}  // namespace zentavo::cli
