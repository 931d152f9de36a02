/*
 * Writes journal files into a temporary data home, loads them through FileJournal and checks what
 * the user would learn: the lines on the warning stream, the text of StartNotice and the title of
 * the window on top after the start. Load and Replay read the same file, so they have to agree on
 * both the warnings and the restored draws. The file must be written before the load, and the
 * notice is asked for after it, since it reports on the load just made.
 */
#include "app/support/file_journal.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/support/data_paths.h"
#include "app/support/system_clock.h"
#include "platform/desktop.h"
#include "system/program_start.h"
#include "system/start_system.h"
#include "temp_home.h"

namespace zentavo {
namespace {

using app_testing::TempHome;
using app_testing::WriteFile;

int CountLines(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

// The window the user sees first after the start, with the journal as
// loaded.
std::string FirstWindowTitle(const FileJournal& journal, DrawHistory& history) {
  // Clock and desktop come before app, which is handed both, so they are destroyed after it.
  SystemClock clock;
  Desktop desktop;
  App app(desktop, history, clock, nullptr);
  StartSystem(app);
  // Comes after StartSystem so that a notice lies on top of the main window. With an empty notice
  // the top window is still the one the start left there.
  ShowJournalNotice(app, journal.StartNotice());
  return desktop.TopWindow()->title();
}

using JournalNoticeTest = TempHome;

TEST_F(JournalNoticeTest, SkippedLinesAreNamedUpToALimitThenCountedAndShownOnceAtStart) {
  std::string error;
  ASSERT_TRUE(MakeDirectories(DataHome() + "/zentavo", &error)) << error;
  DrawRecord record;
  record.numbers = {1, 2, 3, 4, 5, 6};
  // The built-in history holds draws 0 to 1379, so a record for 1380 is the next append and brings
  // the count to 1381.
  const std::string good = FormatJournalRecord(JournalRecordKind::kAppend, 1380, record);
  // The title with no journal loaded, taken from a real start; the case without junk must end at
  // this same window.
  const std::string main_title = [&] {
    DrawHistory history = DrawHistory::BuiltIn();
    return FirstWindowTitle(FileJournal(), history);
  }();
  struct Case {
    int junk_lines;
    int named_warnings;
    const char* counted;  // the line that counts the rest, when there is one
    const char* notice;
  };
  // The limit is 20 named lines: 20 junk lines are all named, the 21st is only counted, and 500000
  // leave 500000 - 20 = 499980 to count. One line also tests the singular wording.
  const Case cases[] = {
      {0, 0, nullptr, nullptr},
      {1, 1, nullptr, "1 line of "},
      {20, 20, nullptr, "20 lines of "},
      {21, 20, "... and 1 more line skipped", "21 lines of "},
      {500000, 20, "... and 499980 more lines skipped", "500000 lines of "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.junk_lines);
    std::string text(kJournalHeaderLine);
    // The junk stands between the header and the good record, so a count of 1381 shows that
    // reading went on past it.
    for (int i = 0; i < c.junk_lines; ++i) text += "x\n";
    WriteFile(JournalFile(), text + good);
    DrawHistory history = DrawHistory::BuiltIn();
    FileJournal journal;
    std::ostringstream warnings;
    ASSERT_TRUE(journal.Load(history, warnings));
    EXPECT_EQ(history.DrawCount(), 1381);
    EXPECT_EQ(journal.skipped_lines(), c.junk_lines);
    // The counting line is one more line of output: 21 junk lines give 20 + 1 = 21.
    EXPECT_EQ(CountLines(warnings.str()), c.named_warnings + (c.counted ? 1 : 0)) << warnings.str();
    if (c.counted) {
      EXPECT_NE(warnings.str().find(c.counted), std::string::npos) << warnings.str();
      EXPECT_NE(warnings.str().find("zentavo-cli journal"), std::string::npos);
    }
    // The start keeps the same warnings for its program to print.
    std::vector<std::string> kept;
    // A fresh history, because the other one already holds draw 1380 from Load.
    DrawHistory replayed = DrawHistory::BuiltIn();
    FileJournal().Replay(replayed, &kept);
    std::string printed;
    for (const std::string& warning : kept) printed += warning + "\n";
    EXPECT_EQ(printed, warnings.str());
    EXPECT_EQ(replayed.DrawCount(), 1381);
    const std::string notice = journal.StartNotice();
    if (c.notice) {
      // Position 0 means the notice opens with the count, so "120 lines of " could not pass for
      // "20 lines of ".
      EXPECT_EQ(notice.find(c.notice), 0u) << notice;
      EXPECT_NE(notice.find(JournalFile()), std::string::npos) << notice;
      EXPECT_NE(notice.find("zentavo-cli journal lists them"), std::string::npos) << notice;
      EXPECT_EQ(FirstWindowTitle(journal, history), "Zentavo");
    } else {
      EXPECT_EQ(notice, "");
      EXPECT_EQ(FirstWindowTitle(journal, history), main_title);
    }
  }
}

TEST_F(JournalNoticeTest, ARefusedJournalIsShownAtStart) {
  std::string error;
  ASSERT_TRUE(MakeDirectories(DataHome() + "/zentavo", &error)) << error;
  // The first line is not the journal header, so the whole file is refused instead of being
  // skipped line by line.
  WriteFile(JournalFile(), "my lottery notes\n");
  DrawHistory history = DrawHistory::BuiltIn();
  FileJournal journal;
  std::ostringstream warnings;
  EXPECT_FALSE(journal.Load(history, warnings));
  const std::string notice = journal.StartNotice();
  EXPECT_NE(notice.find("not a zentavo journal"), std::string::npos) << notice;
  EXPECT_NE(notice.find("No draw can be saved"), std::string::npos) << notice;
  EXPECT_EQ(FirstWindowTitle(journal, history), "Zentavo");
}

}  // namespace
}  // namespace zentavo
