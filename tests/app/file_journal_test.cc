/*
 * Exercises the draw journal on real files: where it lies, what a save writes, what a load replays
 * and when either is refused. The usual path is to load a FileJournal into a built-in history of
 * 1380 draws, save through StoreEntry, then compare the file's bytes or replay them into a second
 * history. The load comes first because its outcome decides whether later saves are accepted. A
 * refused save must leave history and file as they were, so the tests look at both.
 */
#include "app/support/file_journal.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/support/data_paths.h"
#include "dateselect/data_entry_save.h"
#include "history/journal.h"
#include "temp_home.h"

namespace zentavo {
namespace {

using app_testing::Exists;
using app_testing::InUnprivilegedChild;
using app_testing::ModeOf;
using app_testing::ReadFile;
using app_testing::ScopedEnv;
using app_testing::TempHome;
using app_testing::WriteFile;

DrawRecord Record(int a, int b, int c, int d, int e, int f) {
  DrawRecord r;
  // The casts are required: braces do not accept a narrowing from int to uint8_t.
  r.numbers = {static_cast<uint8_t>(a), static_cast<uint8_t>(b), static_cast<uint8_t>(c),
               static_cast<uint8_t>(d), static_cast<uint8_t>(e), static_cast<uint8_t>(f)};
  return r;
}

// Compares the archive, the ring and the working rows, since a replay has to rebuild all three and
// not just the list of draws. The count is asserted first because the archive loop indexes both
// histories by a's count. A failed ASSERT leaves only this helper; the calling test goes on.
void ExpectSameStores(const DrawHistory& a, const DrawHistory& b) {
  ASSERT_EQ(a.DrawCount(), b.DrawCount());
  EXPECT_EQ(a.RingNewest(), b.RingNewest());
  EXPECT_EQ(a.RingWraps(), b.RingWraps());
  for (int i = 0; i < a.DrawCount(); ++i) ASSERT_EQ(a.Archive(i), b.Archive(i)) << "draw " << i;
  for (int p = 1; p <= kRingSize; ++p) ASSERT_EQ(a.RingPosition(p), b.RingPosition(p)) << p;
  for (int row = 1; row <= 209; ++row) ASSERT_EQ(a.WorkingCopy(row), b.WorkingCopy(row)) << row;
}

// Saves as the data entry window does: the entry of working row 209 (an
// append) or of a held row (a correction).
EntrySaveOutcome SaveRow(int row, const DrawRecord& record, DrawHistory& history,
                         DrawStore& store) {
  AppState state;
  state.WorkingRow = row;
  // With 1380 draws, row 209 selects draw 1380, one past the last held index, which makes the save
  // an append. Row 208 selects 1379, the newest draw, and row 150 selects 1321, so those are
  // corrections.
  state.SelectedDraw = history.DrawCount() - 209 + row;
  return StoreEntry(record, history, state, &store);
}

// The newline that ends the text adds no empty last line, so the size is the number of lines
// written.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// An unset, empty or relative XDG_DATA_HOME falls back to the directory under HOME; only an
// absolute one is taken.
TEST(DataPaths, FollowTheXdgVariables) {
  struct Case {
    const char* data_home;
    const char* runtime;
    const char* journal;
    const char* lock;
  };
  // The lock sits beside the journal whatever XDG_RUNTIME_DIR says.
  const Case cases[] = {
      {"/srv/data", "/run/user/7", "/srv/data/zentavo/draws.journal",
       "/srv/data/zentavo/zentavo.lock"},
      {nullptr, nullptr, "/home/ana/.local/share/zentavo/draws.journal",
       "/home/ana/.local/share/zentavo/zentavo.lock"},
      {"", "", "/home/ana/.local/share/zentavo/draws.journal",
       "/home/ana/.local/share/zentavo/zentavo.lock"},
      {"relative/data", "relative/run", "/home/ana/.local/share/zentavo/draws.journal",
       "/home/ana/.local/share/zentavo/zentavo.lock"},
      {"/srv/data", nullptr, "/srv/data/zentavo/draws.journal", "/srv/data/zentavo/zentavo.lock"},
  };
  ScopedEnv home("HOME", "/home/ana");
  for (const Case& c : cases) {
    ScopedEnv data("XDG_DATA_HOME", c.data_home);
    ScopedEnv runtime("XDG_RUNTIME_DIR", c.runtime);
    EXPECT_EQ(JournalPath(), c.journal);
    EXPECT_EQ(LockPath(), c.lock);
  }
}

using FileJournalTest = TempHome;

// Loading must leave the disk untouched; the directories and the header line come with the first
// save. The file is compared byte for byte, which pins the format that later starts have to read.
TEST_F(FileJournalTest, FirstSaveMakesPrivateDirectoriesAndTheFile) {
  FileJournal journal;
  EXPECT_EQ(journal.Name(), JournalFile());
  DrawHistory history = DrawHistory::BuiltIn();
  std::ostringstream warnings;
  ASSERT_TRUE(journal.Load(history, warnings));  // no file yet: nothing to replay
  EXPECT_EQ(warnings.str(), "");
  EXPECT_FALSE(Exists(DataHome()));  // and nothing made by reading

  // Draws count from 0, so the built-in history ends at 1379 and the first append is draw 1380.
  std::string error;
  ASSERT_TRUE(journal.RecordAppend(1380, Record(3, 9, 17, 22, 30, 41), &error)) << error;
  EXPECT_EQ(ModeOf(root_ + "/home"), 0700);
  EXPECT_EQ(ModeOf(DataHome()), 0700);
  EXPECT_EQ(ModeOf(DataHome() + "/zentavo"), 0700);
  EXPECT_EQ(ModeOf(JournalFile()), 0600);
  // The CRC is zlib's crc32 of "append 1380 3 9 17 22 30 41".
  EXPECT_EQ(ReadFile(JournalFile()), "zentavo-journal 1\nappend 1380 3 9 17 22 30 41 9a7eed94\n");
}

TEST_F(FileJournalTest, SavedDrawsComeBackInAFreshHistory) {
  DrawHistory history = DrawHistory::BuiltIn();
  FileJournal journal;
  std::ostringstream warnings;
  ASSERT_TRUE(journal.Load(history, warnings));
  // Three saves of row 209 append and the other three correct. A row's draw moves with the count:
  // after the first append row 208 is draw 1381 - 209 + 208 = 1380, the one just added, so the
  // replay must also apply a correction to a draw that exists only in the journal.
  const std::vector<std::pair<int, DrawRecord>> saves = {
      {209, Record(1, 2, 3, 4, 5, 6)},       {208, Record(7, 14, 21, 28, 35, 42)},
      {209, Record(10, 11, 12, 13, 14, 15)}, {1, Record(2, 3, 5, 7, 11, 13)},
      {209, Record(36, 37, 38, 39, 40, 41)}, {150, Record(4, 8, 15, 16, 23, 42)},
  };
  for (const auto& [row, record] : saves) {
    const EntrySaveOutcome out = SaveRow(row, record, history, journal);
    ASSERT_TRUE(out.saved) << out.message;
  }
  EXPECT_EQ(history.DrawCount(), 1383);
  // One header line and six records: a correction adds a line of its own and does not rewrite the
  // earlier one.
  EXPECT_EQ(Lines(ReadFile(JournalFile())).size(), 1 + saves.size());

  DrawHistory reloaded = DrawHistory::BuiltIn();
  FileJournal again;
  ASSERT_TRUE(again.Load(reloaded, warnings));
  EXPECT_EQ(warnings.str(), "");
  ExpectSameStores(reloaded, history);
  // The saves after a reload follow on from the replayed ones.
  ASSERT_TRUE(SaveRow(209, Record(1, 3, 5, 7, 9, 11), reloaded, again).saved);
  DrawHistory third = DrawHistory::BuiltIn();
  // A third history shows that the record saved after a reload fits behind the replayed ones, draw
  // number included.
  ASSERT_TRUE(FileJournal().Load(third, warnings));
  EXPECT_EQ(third.DrawCount(), 1384);
  ExpectSameStores(third, reloaded);
}

// A crash can leave a whole record without its newline. It was never
// confirmed, so it must never replay: had the next save only closed the
// line, the record would replay in place of the confirmed one after it.
TEST_F(FileJournalTest, ACutShortLineIsSkippedAndTheNextSaveCutsItOff) {
  const std::string good =
      FormatJournalRecord(JournalRecordKind::kAppend, 1380, Record(1, 2, 3, 4, 5, 6));
  std::string torn =
      FormatJournalRecord(JournalRecordKind::kAppend, 1381, Record(4, 5, 6, 7, 8, 9));
  // Only the newline goes. The checksum still matches, so the missing line end is the one sign
  // that the record is incomplete.
  torn.pop_back();
  std::string error;
  ASSERT_TRUE(MakeDirectories(DataHome() + "/zentavo", &error)) << error;
  const std::string before = std::string(kJournalHeaderLine) + good + torn;
  WriteFile(JournalFile(), before);

  DrawHistory history = DrawHistory::BuiltIn();
  FileJournal journal;
  std::ostringstream warnings;
  ASSERT_TRUE(journal.Load(history, warnings));
  // 1380 built-in draws and the one good record; the torn append of draw 1381 is not counted.
  EXPECT_EQ(history.DrawCount(), 1381);
  EXPECT_NE(warnings.str().find("line 3"), std::string::npos) << warnings.str();
  EXPECT_EQ(ReadFile(JournalFile()), before);  // a reader never repairs

  // The new save takes draw number 1381, the same as the torn record, because that one was never
  // applied.
  ASSERT_TRUE(SaveRow(209, Record(8, 9, 10, 11, 12, 13), history, journal).saved);
  EXPECT_EQ(ReadFile(JournalFile()), std::string(kJournalHeaderLine) + good +
                                         FormatJournalRecord(JournalRecordKind::kAppend, 1381,
                                                             Record(8, 9, 10, 11, 12, 13)));

  DrawHistory reloaded = DrawHistory::BuiltIn();
  std::ostringstream again;
  ASSERT_TRUE(FileJournal().Load(reloaded, again));
  ExpectSameStores(reloaded, history);
  // With the torn bytes gone from the file, a later start has nothing left to warn about.
  EXPECT_EQ(again.str(), "");
}

// A bad line costs only itself: replay goes on behind it, and each skipped line gives one warning.
TEST_F(FileJournalTest, DamagedLinesAreReportedOneByOneAndTheFileIsLeftAsItIs) {
  std::string error;
  ASSERT_TRUE(MakeDirectories(DataHome() + "/zentavo", &error)) << error;
  std::string text(kJournalHeaderLine);
  text += FormatJournalRecord(JournalRecordKind::kAppend, 1380, Record(1, 2, 3, 4, 5, 6));
  // The explicit length of 13 is needed because the text begins with a zero byte, where a plain C
  // string would end. It counts four odd bytes, the space, seven letters and the newline.
  text += std::string("\0\1\2\xff garbage\n", 13);
  text += FormatJournalRecord(JournalRecordKind::kAppend, 1382, Record(1, 2, 3, 4, 5, 6));
  text += FormatJournalRecord(JournalRecordKind::kAppend, 1381, Record(2, 3, 4, 5, 6, 7));
  text += std::string(100000, 'x') + "\n";
  WriteFile(JournalFile(), text);
  DrawHistory history = DrawHistory::BuiltIn();
  std::ostringstream warnings;
  ASSERT_TRUE(FileJournal().Load(history, warnings));
  EXPECT_EQ(history.DrawCount(), 1382);
  EXPECT_EQ(history.Archive(1381), Record(2, 3, 4, 5, 6, 7));
  const std::vector<std::string> lines = Lines(warnings.str());
  ASSERT_EQ(lines.size(), 3u) << warnings.str();
  EXPECT_NE(lines[0].find(JournalFile() + ": line 3:"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("line 4:"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("line 6:"), std::string::npos) << lines[2];
  EXPECT_LT(lines[2].size(), 200u);  // the warning does not echo the line
  EXPECT_EQ(ReadFile(JournalFile()), text);
}

// A wrong first line fails the whole load, unlike a damaged record further down. The saves that
// follow must then be refused, or records would be added to somebody's unrelated file.
TEST_F(FileJournalTest, AFileThatIsNoJournalIsNeverWrittenTo) {
  std::string error;
  ASSERT_TRUE(MakeDirectories(DataHome() + "/zentavo", &error)) << error;
  const std::string other = "my lottery notes\n";
  WriteFile(JournalFile(), other);
  DrawHistory history = DrawHistory::BuiltIn();
  FileJournal journal;
  std::ostringstream warnings;
  EXPECT_FALSE(journal.Load(history, warnings));
  EXPECT_NE(warnings.str().find("line 1"), std::string::npos);
  const EntrySaveOutcome out = SaveRow(209, Record(1, 2, 3, 4, 5, 6), history, journal);
  EXPECT_FALSE(out.saved);
  EXPECT_NE(out.message.find(JournalFile()), std::string::npos) << out.message;
  EXPECT_EQ(history.DrawCount(), 1380);
  EXPECT_EQ(ReadFile(JournalFile()), other);
}

TEST_F(FileJournalTest, ADirectoryOrASymlinkInPlaceOfTheFile) {
  std::string error;
  ASSERT_TRUE(MakeDirectories(DataHome() + "/zentavo", &error)) << error;
  // A symlink is not followed, so it cannot aim the saves at another file.
  const std::string target = root_ + "/elsewhere";
  // The target is a valid journal, so a load that followed the link would succeed. The failure
  // therefore comes from the link itself.
  const std::string valid = std::string(kJournalHeaderLine);
  WriteFile(target, valid);
  ASSERT_EQ(symlink(target.c_str(), JournalFile().c_str()), 0);
  {
    DrawHistory history = DrawHistory::BuiltIn();
    FileJournal journal;
    std::ostringstream warnings;
    EXPECT_FALSE(journal.Load(history, warnings));
    EXPECT_NE(warnings.str().find(JournalFile()), std::string::npos);
    EXPECT_FALSE(SaveRow(209, Record(1, 2, 3, 4, 5, 6), history, journal).saved);
    // A journal that was never loaded has no failed load to remember, so the append has to detect
    // the link by itself.
    FileJournal unloaded;
    EXPECT_FALSE(unloaded.RecordAppend(1380, Record(1, 2, 3, 4, 5, 6), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(history.DrawCount(), 1380);
    EXPECT_EQ(ReadFile(target), valid);
  }
  // unlink removes the link and not its target, which frees the name for a directory.
  ASSERT_EQ(unlink(JournalFile().c_str()), 0);
  ASSERT_EQ(mkdir(JournalFile().c_str(), 0700), 0);
  {
    DrawHistory history = DrawHistory::BuiltIn();
    FileJournal journal;
    std::ostringstream warnings;
    EXPECT_FALSE(journal.Load(history, warnings));
    EXPECT_FALSE(SaveRow(209, Record(1, 2, 3, 4, 5, 6), history, journal).saved);
    FileJournal unloaded;
    EXPECT_FALSE(unloaded.RecordAppend(1380, Record(1, 2, 3, 4, 5, 6), &error));
    EXPECT_EQ(history.DrawCount(), 1380);
  }
}

// Permission failures, shown by a user whom the permissions bind.
TEST(FileJournalPermissions, UnreadableFileReadOnlyDirectoryAndReadOnlyFile) {
  InUnprivilegedChild([] {
    const app_testing::TempDirectory temp;
    const std::string& root = temp.path();
    // With an empty root the paths below would start at /zentavo, outside the temporary directory.
    ASSERT_FALSE(root.empty());
    const std::string directory = root + "/zentavo";
    const std::string file = directory + "/draws.journal";
    ScopedEnv data("XDG_DATA_HOME", root.c_str());
    std::string error;

    // A read-only directory: the first save cannot create the file.
    ASSERT_EQ(mkdir(directory.c_str(), 0500), 0);
    {
      DrawHistory history = DrawHistory::BuiltIn();
      FileJournal journal;
      std::ostringstream warnings;
      // The missing file is no error for Load, even in a directory where it could not be created.
      // The problem shows only at the save.
      EXPECT_TRUE(journal.Load(history, warnings));
      const EntrySaveOutcome out = SaveRow(209, Record(1, 2, 3, 4, 5, 6), history, journal);
      EXPECT_FALSE(out.saved);
      EXPECT_NE(out.message.find(file), std::string::npos) << out.message;
      EXPECT_NE(out.message.find("Permission denied"), std::string::npos) << out.message;
      EXPECT_EQ(history.DrawCount(), 1380);
      // Row 209 is the entry row and has no draw yet, so it must still be blank after the refused
      // append.
      EXPECT_EQ(history.WorkingCopy(209), DrawRecord{});
      EXPECT_FALSE(Exists(file));
      // Corrections go through the journal as well, so this one must fail and leave row 150 with
      // its built-in numbers.
      const EntrySaveOutcome fix = SaveRow(150, Record(1, 2, 3, 4, 5, 6), history, journal);
      EXPECT_FALSE(fix.saved);
      EXPECT_EQ(history.WorkingCopy(150), DrawHistory::BuiltIn().WorkingCopy(150));
    }
    // Gives the owner write access again, without which the next step could not create its file.
    ASSERT_EQ(chmod(directory.c_str(), 0700), 0);

    // A read-only journal: it replays, but saves fail and change nothing.
    const std::string text =
        std::string(kJournalHeaderLine) +
        FormatJournalRecord(JournalRecordKind::kAppend, 1380, Record(1, 2, 3, 4, 5, 6));
    WriteFile(file, text);
    // Mode 0400 lets the owner read but not write, so the load works and the save fails at the
    // file, not at the directory.
    ASSERT_EQ(chmod(file.c_str(), 0400), 0);
    {
      DrawHistory history = DrawHistory::BuiltIn();
      FileJournal journal;
      std::ostringstream warnings;
      EXPECT_TRUE(journal.Load(history, warnings));
      EXPECT_EQ(history.DrawCount(), 1381);
      const EntrySaveOutcome out = SaveRow(209, Record(2, 3, 4, 5, 6, 7), history, journal);
      EXPECT_FALSE(out.saved);
      EXPECT_NE(out.message.find("Permission denied"), std::string::npos) << out.message;
      EXPECT_EQ(history.DrawCount(), 1381);
      EXPECT_EQ(ReadFile(file), text);
    }

    // An unreadable journal: nothing replays and saves are refused, since
    // they would land behind records this run never saw.
    ASSERT_EQ(chmod(file.c_str(), 0200), 0);
    {
      DrawHistory history = DrawHistory::BuiltIn();
      FileJournal journal;
      std::ostringstream warnings;
      EXPECT_FALSE(journal.Load(history, warnings));
      EXPECT_NE(warnings.str().find("Permission denied"), std::string::npos) << warnings.str();
      // The file still holds the append of draw 1380, so a count of 1380 shows that nothing was
      // replayed.
      EXPECT_EQ(history.DrawCount(), 1380);
      const EntrySaveOutcome out = SaveRow(209, Record(2, 3, 4, 5, 6, 7), history, journal);
      EXPECT_FALSE(out.saved);
      EXPECT_NE(out.message.find(file), std::string::npos) << out.message;
      EXPECT_EQ(history.DrawCount(), 1380);
    }
    // Removal goes from the inside out, because rmdir takes only empty directories.
    chmod(file.c_str(), 0600);
    unlink(file.c_str());
    rmdir(directory.c_str());
    rmdir(root.c_str());
  });
}

}  // namespace
}  // namespace zentavo

namespace zentavo {
namespace {

// The journal changes under a running copy, as a user following advice to
// move it aside might do, or another program might. The save must be
// refused, and nothing may appear that a later start would replay wrongly.
TEST_F(FileJournalTest, AJournalMovedReplacedOrChangedUnderARunningCopy) {
  struct Case {
    const char* what;
    const char* shell;  // run with J set to the journal's path
    bool starts_empty;  // no journal when the copy started
  };
  // Equal contents are not enough: the copy has the same bytes as the journal but is another file,
  // and the link leads to the very file that was loaded, yet both must be refused. In the last
  // case the new file is a valid empty journal, but the running copy had found none when it
  // loaded.
  const Case cases[] = {
      {"moved aside", "mv \"$J\" \"$J.aside\"", false},
      {"deleted", "rm \"$J\"", false},
      {"replaced by a copy", "cp -p \"$J\" \"$J.new\" && mv \"$J.new\" \"$J\"", false},
      {"replaced by a link", "mv \"$J\" \"$J.aside\" && ln -s \"$J.aside\" \"$J\"", false},
      {"written by another program", "printf 'append 1382 1 2 3 4 5 6 0\\n' >>\"$J\"", false},
      {"made by another program", "printf 'zentavo-journal 1\\n' >\"$J\"", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    ASSERT_TRUE(MakeDirectories(DataHome() + "/zentavo", &error)) << error;
    if (!c.starts_empty) {
      WriteFile(JournalFile(), std::string(kJournalHeaderLine));
    }
    DrawHistory history = DrawHistory::BuiltIn();
    FileJournal journal;
    std::ostringstream warnings;
    ASSERT_TRUE(journal.Load(history, warnings));
    // A save before the change shows that the journal was working, so the later refusal is due to
    // the change. It is left out when the copy starts without a file, as it would create one.
    if (!c.starts_empty) {
      ASSERT_TRUE(SaveRow(209, Record(1, 2, 3, 4, 5, 6), history, journal).saved);
    }
    // The shell started by std::system inherits J. The commands quote it, so a path with spaces
    // stays one word.
    ScopedEnv path("J", JournalFile().c_str());
    ASSERT_EQ(std::system(c.shell), 0);
    // Taken after the change and before the save. A missing file reads as an empty string, so a
    // save that made a new journal with a header or record in it would show up in the comparison
    // below.
    const std::string after_change = Exists(JournalFile()) ? ReadFile(JournalFile()) : "";

    const EntrySaveOutcome out = SaveRow(209, Record(7, 8, 9, 10, 11, 12), history, journal);
    EXPECT_FALSE(out.saved);
    EXPECT_NE(out.message.find("restart the program"), std::string::npos) << out.message;
    EXPECT_NE(out.message.find("Nothing has been changed"), std::string::npos) << out.message;
    EXPECT_EQ(Exists(JournalFile()) ? ReadFile(JournalFile()) : "", after_change);
    // The refusal must hold for a second save and for a correction too, not just for the first
    // append after the change.
    const EntrySaveOutcome correction = SaveRow(150, Record(7, 8, 9, 10, 11, 12), history, journal);
    EXPECT_FALSE(correction.saved);
    // Removes both names the commands can leave behind, so the next case starts without a journal
    // or an old copy set aside.
    ASSERT_EQ(std::system("rm -rf \"$J\" \"$J.aside\""), 0);
  }
}

}  // namespace
}  // namespace zentavo
