// Saves on disks that fail for real: a tmpfs that fills up in the middle of
// a record, and an ext4 whose fsync fails because the disk under it is
// full. Mounting needs root; without it the tests are skipped.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "app/support/data_paths.h"
#include "app/support/file_journal.h"
#include "dateselect/data_entry_save.h"
#include "history/journal.h"
#include "temp_home.h"

namespace zentavo {
namespace {

using app_testing::ReadFile;
using app_testing::WriteFile;

DrawRecord Record(int a, int b, int c, int d, int e, int f) {
  DrawRecord r;
  r.numbers = {static_cast<uint8_t>(a), static_cast<uint8_t>(b), static_cast<uint8_t>(c),
               static_cast<uint8_t>(d), static_cast<uint8_t>(e), static_cast<uint8_t>(f)};
  return r;
}

EntrySaveOutcome Append(const DrawRecord& record, DrawHistory& history, DrawStore& store) {
  AppState state;
  state.WorkingRow = 209;
  state.SelectedDraw = history.DrawCount();
  return StoreEntry(record, history, state, &store);
}

bool Shell(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// Writes zeros to path until the disk is full.
void FillDisk(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  const std::string block(4096, '\0');
  while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
  }
}

// Debian 12's ext4 defaults, for a disk under 512 MiB ("small").
constexpr const char* kMke2fsConfig = R"([defaults]
	base_features = sparse_super,large_file,filetype,resize_inode,dir_index,ext_attr
	default_mntopts = acl,user_xattr
	enable_periodic_fsck = 0
	blocksize = 4096
	inode_size = 256
	inode_ratio = 16384
[fs_types]
	ext4 = {
		features = has_journal,extent,huge_file,flex_bg,metadata_csum,64bit,dir_nlink,extra_isize
	}
	small = {
		blocksize = 1024
		inode_ratio = 4096
	}
)";

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class JournalDiskFaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = app_testing::MakeTempDirectory();
    ASSERT_FALSE(root_.empty());
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small disk needs root";
  }
  void TearDown() override {
    for (auto it = mounts_.rbegin(); it != mounts_.rend(); ++it) umount2(it->c_str(), MNT_DETACH);
    Shell("rm -rf " + root_);
  }
  // A tmpfs of size bytes at root_/name.
  bool MountTmpfs(const std::string& name, const std::string& size) {
    const std::string dir = root_ + "/" + name;
    mkdir(dir.c_str(), 0700);
    if (mount("tmpfs", dir.c_str(), "tmpfs", 0, ("size=" + size).c_str()) != 0) return false;
    mounts_.push_back(dir);
    return true;
  }
  bool MountExt4(const std::string& image, const std::string& dir) {
    mkdir(dir.c_str(), 0700);
    if (!Shell("mount -o loop " + image + " " + dir)) return false;
    mounts_.push_back(dir);
    return true;
  }
  void Unmount(const std::string& dir) {
    ASSERT_EQ(umount(dir.c_str()), 0) << std::strerror(errno);
    mounts_.pop_back();
  }

  std::string root_;
  std::vector<std::string> mounts_;
};

// The disk fills exactly before the record's newline: all of the record
// but its newline is written. Neither a later save nor a later start may
// make a record of it.
TEST_F(JournalDiskFaultTest, ADiskFullJustBeforeTheNewlineLeavesNothingToReplay) {
  if (!MountTmpfs("full", "16k")) GTEST_SKIP() << "cannot mount a tmpfs here";
  const std::string directory = root_ + "/full/zentavo";
  const std::string path = directory + "/draws.journal";
  ASSERT_EQ(mkdir(directory.c_str(), 0700), 0);
  const DrawRecord failed = Record(1, 2, 3, 4, 5, 6);
  const DrawRecord confirmed = Record(7, 8, 9, 10, 11, 12);
  const size_t record_size = FormatJournalRecord(JournalRecordKind::kAppend, 1380, failed).size();
  // A filler line, skipped at every start, brings the file to the size at
  // which the record's newline would begin a new page.
  const size_t page = 4096;
  const size_t size_before = page - (record_size - 1);
  std::string text(kJournalHeaderLine);
  text += std::string(size_before - text.size() - 1, '#') + "\n";
  WriteFile(path, text);
  ASSERT_EQ(ReadFile(path).size(), size_before);

  FileJournal journal(path);
  DrawHistory history = DrawHistory::BuiltIn();
  std::ostringstream warnings;
  ASSERT_TRUE(journal.Load(history, warnings));
  FillDisk(root_ + "/full/filler");

  const EntrySaveOutcome out = Append(failed, history, journal);
  ASSERT_FALSE(out.saved);
  EXPECT_TRUE(Contains(out.message, "cut short")) << out.message;
  EXPECT_TRUE(Contains(out.message, "Nothing has been changed")) << out.message;
  EXPECT_EQ(ReadFile(path), text) << "the failed save left part of its record";
  EXPECT_EQ(history.DrawCount(), 1380);

  // Room again: the same run saves other numbers for the same draw.
  ASSERT_EQ(unlink((root_ + "/full/filler").c_str()), 0);
  const EntrySaveOutcome again = Append(confirmed, history, journal);
  ASSERT_TRUE(again.saved) << again.message;

  DrawHistory restarted = DrawHistory::BuiltIn();
  std::ostringstream restart_warnings;
  ASSERT_TRUE(FileJournal(path).Load(restarted, restart_warnings));
  ASSERT_EQ(restarted.DrawCount(), 1381);
  EXPECT_EQ(restarted.Archive(1380), confirmed) << "the failed save was replayed";
  EXPECT_FALSE(Contains(restart_warnings.str(), "append of draw")) << restart_warnings.str();
}

// ext4 on a loop device over a nearly full tmpfs: the write lands in the
// page cache, and fsync fails when ext4 cannot write it out. The record
// that this save wrote may or may not be on the disk, and the user must be
// told just that, never that nothing changed.
TEST_F(JournalDiskFaultTest, AFailingSyncIsNeverReportedAsNothingChanged) {
  if (!MountTmpfs("back", "4m")) GTEST_SKIP() << "cannot mount a tmpfs here";
  const std::string image = root_ + "/back/disk.img";
  // The file system is made from a configuration of the test's own, never
  // from the host's /etc/mke2fs.conf: the features a release turns on by
  // default (Debian 13's orphan_file and metadata_csum_seed) change which
  // blocks a sync must write, and with them whether it fails at all.
  const std::string config = root_ + "/mke2fs.conf";
  WriteFile(config, kMke2fsConfig);
  if (!Shell("truncate -s 64m " + image)) GTEST_SKIP() << "cannot make the disk image";
  if (!Shell("command -v mkfs.ext4")) GTEST_SKIP() << "mkfs.ext4 is missing (Debian package e2fsprogs)";
  ASSERT_TRUE(Shell("MKE2FS_CONFIG=" + config +
                    " mkfs.ext4 -q -E lazy_itable_init=0,lazy_journal_init=0 " + image))
      << "mkfs.ext4 refused the test's configuration";
  const std::string disk = root_ + "/disk";
  if (!MountExt4(image, disk)) GTEST_SKIP() << "cannot mount a loop device here";
  const std::string path = disk + "/zentavo/draws.journal";
  const DrawRecord first = Record(3, 9, 17, 22, 30, 41);
  const DrawRecord unsynced = Record(1, 2, 3, 4, 5, 6);
  const DrawRecord later = Record(7, 8, 9, 10, 11, 12);
  EntrySaveOutcome out;
  {
    FileJournal journal(path);
    DrawHistory history = DrawHistory::BuiltIn();
    std::ostringstream warnings;
    ASSERT_TRUE(journal.Load(history, warnings));
    ASSERT_TRUE(Append(first, history, journal).saved);
    FillDisk(root_ + "/back/filler");

    out = Append(unsynced, history, journal);
    if (out.saved) {
      // Judged after the restart below.
    } else if (journal.FateUnknown()) {
      EXPECT_EQ(history.DrawCount(), 1381);
      EXPECT_FALSE(Contains(out.message, "Nothing has been changed")) << out.message;
      EXPECT_TRUE(Contains(out.message, "may or may not have been saved")) << out.message;
      EXPECT_TRUE(Contains(out.message, "starts again")) << out.message;
      // Whatever it holds now, nothing more goes behind it in this run.
      const EntrySaveOutcome refused = Append(later, history, journal);
      EXPECT_FALSE(refused.saved);
      EXPECT_TRUE(Contains(refused.message, "restarted")) << refused.message;
    } else {
      // Cut back and synced: the failure is a plain one.
      EXPECT_EQ(history.DrawCount(), 1381);
      EXPECT_TRUE(Contains(out.message, "Nothing has been changed")) << out.message;
      EXPECT_EQ(ReadFile(path).size(),
                kJournalHeaderLine.size() +
                    FormatJournalRecord(JournalRecordKind::kAppend, 1380, first).size());
    }
    ASSERT_EQ(unlink((root_ + "/back/filler").c_str()), 0);
  }
  // A restart, after the machine's: the disk mounted afresh.
  Unmount(disk);
  ASSERT_TRUE(MountExt4(image, disk));
  DrawHistory restarted = DrawHistory::BuiltIn();
  std::ostringstream warnings;
  FileJournal(path).Load(restarted, warnings);
  ASSERT_GE(restarted.DrawCount(), 1381) << "the confirmed save was lost; " << warnings.str();
  EXPECT_EQ(restarted.Archive(1380), first);
  EXPECT_LE(restarted.DrawCount(), 1382);
  const bool held = restarted.DrawCount() == 1382 && restarted.Archive(1381) == unsynced;
  if (out.saved) {
    // The sync did not fail (the record fitted in blocks the disk already
    // had), or the program took a failed sync for a good one.
    ASSERT_FALSE(held) << "broken setup: the save's sync did not fail, so this test tested "
                          "nothing; the file system is not made the way the test needs";
    FAIL() << "a save whose sync failed was reported as saved, and is lost: " << out.message;
  }
}

// A disk whose syncs fail from the nth on (counting from 1), with the
// error of a failing device.
class FailingSyncJournal : public FileJournal {
 public:
  FailingSyncJournal(std::string path, int first_failing, int last_failing)
      : FileJournal(std::move(path)), first_(first_failing), last_(last_failing) {}

 protected:
  int SyncFile(int fd) override {
    ++syncs_;
    if (syncs_ < first_ || syncs_ > last_) return FileJournal::SyncFile(fd);
    errno = EIO;
    return -1;
  }

 private:
  int first_;
  int last_;
  int syncs_ = 0;
};

using JournalSyncFaultTest = app_testing::TempHome;

// The two ways a failed sync can end: the record is cut off again and
// synced (a plain failure, nothing to replay), or even that fails (the
// draw's fate is unknown, and the run takes no further save).
TEST_F(JournalSyncFaultTest, AFailedSyncIsCutBackOrSaidToBeUnknown) {
  const DrawRecord first = Record(3, 9, 17, 22, 30, 41);
  const DrawRecord unsynced = Record(1, 2, 3, 4, 5, 6);
  const DrawRecord later = Record(7, 8, 9, 10, 11, 12);
  for (const bool cut_back_fails : {false, true}) {
    SCOPED_TRACE(cut_back_fails ? "the cut back fails too" : "the cut back works");
    std::string error;
    ASSERT_TRUE(MakeDirectories(DataHome() + "/zentavo", &error)) << error;
    unlink(JournalFile().c_str());
    // Sync 1 is the first save's; 2 the second save's; 3 its cut back.
    FailingSyncJournal journal(JournalFile(), 2, cut_back_fails ? 3 : 2);
    DrawHistory history = DrawHistory::BuiltIn();
    std::ostringstream warnings;
    ASSERT_TRUE(journal.Load(history, warnings));
    ASSERT_TRUE(Append(first, history, journal).saved);

    const EntrySaveOutcome out = Append(unsynced, history, journal);
    EXPECT_FALSE(out.saved);
    EXPECT_EQ(journal.FateUnknown(), cut_back_fails);
    EXPECT_EQ(history.DrawCount(), 1381);
    EXPECT_TRUE(Contains(out.message, "Input/output error")) << out.message;
    const EntrySaveOutcome next = Append(later, history, journal);
    DrawHistory restarted = DrawHistory::BuiltIn();
    ASSERT_TRUE(FileJournal(JournalFile()).Load(restarted, warnings));
    EXPECT_EQ(restarted.Archive(1380), first);
    if (!cut_back_fails) {
      EXPECT_TRUE(Contains(out.message, "Nothing has been changed")) << out.message;
      ASSERT_TRUE(next.saved) << next.message;
      ASSERT_EQ(restarted.DrawCount(), 1382);
      EXPECT_EQ(restarted.Archive(1381), later);
    } else {
      EXPECT_FALSE(Contains(out.message, "Nothing has been changed")) << out.message;
      EXPECT_TRUE(Contains(out.message, "may or may not have been saved")) << out.message;
      EXPECT_FALSE(next.saved);
      EXPECT_TRUE(Contains(next.message, "until the program is restarted")) << next.message;
      EXPECT_TRUE(Contains(next.message, "Nothing has been changed")) << next.message;
    }
  }
}

}  // namespace
}  // namespace zentavo
