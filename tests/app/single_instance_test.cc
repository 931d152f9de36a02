#include "app/support/single_instance.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <vector>
#include <functional>
#include <sstream>
#include <string>

#include "app/support/data_paths.h"
#include "app/support/file_journal.h"
#include "temp_home.h"

namespace zentavo {
namespace {

using app_testing::Exists;
using app_testing::InChild;
using app_testing::InUnprivilegedChild;
using app_testing::ModeOf;
using app_testing::ScopedEnv;
using app_testing::TempHome;

char StatusLetter(InstanceLockStatus status) {
  switch (status) {
    case InstanceLockStatus::kAcquired: return 'a';
    case InstanceLockStatus::kHeldByAnotherCopy: return 'h';
    case InstanceLockStatus::kUnavailable: return 'u';
  }
  return '?';
}

// A child process that takes the lock after prepare has set up its
// environment, says what it got, and then waits to be killed, holding the
// lock the while.
class LockingChild {
 public:
  explicit LockingChild(const std::function<void()>& prepare = [] {}) {
    int to_parent[2];
    if (pipe(to_parent) != 0) return;
    std::fflush(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      close(to_parent[0]);
      prepare();
      const char got = StatusLetter(AcquireSingleInstanceLock().status);
      // Asking twice in one process is no second copy.
      const char again = StatusLetter(AcquireSingleInstanceLock().status);
      const char answer[2] = {got, again};
      if (write(to_parent[1], answer, 2) != 2) _exit(2);
      pause();
      _exit(0);
    }
    close(to_parent[1]);
    if (pid_ > 0 && read(to_parent[0], answer_, 2) == 2) answered_ = true;
    close(to_parent[0]);
  }
  // As a crash would end it.
  ~LockingChild() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  LockingChild(const LockingChild&) = delete;
  LockingChild& operator=(const LockingChild&) = delete;

  bool answered() const { return answered_; }
  char got() const { return answer_[0]; }
  char got_again() const { return answer_[1]; }

 private:
  pid_t pid_ = -1;
  bool answered_ = false;
  char answer_[2] = {0, 0};
};

using SingleInstanceTest = TempHome;

// For the rest of a child's life; null unsets it.
void SetRuntimeDirectory(const char* value) {
  if (value) {
    setenv("XDG_RUNTIME_DIR", value, 1);
  } else {
    unsetenv("XDG_RUNTIME_DIR");
  }
}

// Every copy is a child process here, so the test process itself never
// holds the lock and the order of tests does not matter.
TEST_F(SingleInstanceTest, OneCopyAtATimeAndACrashedCopyBlocksNothing) {
  const std::string lock = DataHome() + "/zentavo/zentavo.lock";
  {
    LockingChild first;
    ASSERT_TRUE(first.answered());
    EXPECT_EQ(first.got(), 'a');
    EXPECT_EQ(first.got_again(), 'a');
    EXPECT_EQ(ModeOf(DataHome() + "/zentavo"), 0700);
    EXPECT_EQ(ModeOf(lock), 0600);
    LockingChild second;
    ASSERT_TRUE(second.answered());
    EXPECT_EQ(second.got(), 'h') << "a second copy got the lock while the first held it";
    // first and second are killed here, as a crash would end them.
  }
  LockingChild after_crash;
  ASSERT_TRUE(after_crash.answered());
  EXPECT_EQ(after_crash.got(), 'a');
}

// A lock held in a directory that others can write to could be another
// user's: a copy then finds it unavailable, never held by another copy, and
// takes nothing there.
// A group other users may be in: for root any gid, for a user one of the
// user's other groups; -1 when the user has none.
gid_t SharedGroup() {
  if (geteuid() == 0) return 54321;
  std::vector<gid_t> groups(static_cast<size_t>(getgroups(0, nullptr)));
  groups.resize(static_cast<size_t>(getgroups(static_cast<int>(groups.size()), groups.data())));
  for (const gid_t g : groups)
    if (g != getegid()) return g;
  return static_cast<gid_t>(-1);
}

TEST_F(SingleInstanceTest, ALockInADirectoryOthersCanWriteIsNeverAnotherCopys) {
  const std::string directory = DataHome() + "/zentavo";
  LockingChild first;
  ASSERT_TRUE(first.answered());
  ASSERT_EQ(first.got(), 'a');
  // Group-writable counts only for a group that others may be in: the
  // user's own group, which Debian makes for each user, is the user alone.
  std::vector<mode_t> modes = {0777, 0702};
  const gid_t shared = SharedGroup();
  if (shared != static_cast<gid_t>(-1) && chown(directory.c_str(), static_cast<uid_t>(-1), shared) == 0)
    modes.push_back(0770);
  for (const mode_t mode : modes) {
    ASSERT_EQ(chmod(directory.c_str(), mode), 0);
    LockingChild second;
    ASSERT_TRUE(second.answered());
    EXPECT_EQ(second.got(), 'u') << std::oct << mode;
  }
  ASSERT_EQ(chmod(directory.c_str(), 0700), 0);
  LockingChild mended;
  ASSERT_TRUE(mended.answered());
  EXPECT_EQ(mended.got(), 'h');
}

// Copies that share a journal exclude each other whatever else differs in
// their environments.
TEST_F(SingleInstanceTest, OneJournalOneLockWhateverTheRuntimeDirectory) {
  const std::string run = root_ + "/run";
  const std::string other_run = root_ + "/other-run";
  const char* runtimes[] = {run.c_str(), nullptr, "relative/run", other_run.c_str()};
  for (const char* first_runtime : runtimes) {
    for (const char* second_runtime : runtimes) {
      SCOPED_TRACE(std::string(first_runtime ? first_runtime : "unset") + " then " +
                   (second_runtime ? second_runtime : "unset"));
      LockingChild first([&] { SetRuntimeDirectory(first_runtime); });
      ASSERT_TRUE(first.answered());
      EXPECT_EQ(first.got(), 'a');
      LockingChild second([&] { SetRuntimeDirectory(second_runtime); });
      ASSERT_TRUE(second.answered());
      EXPECT_EQ(second.got(), 'h');
    }
  }
  EXPECT_FALSE(Exists(run + "/zentavo.lock"));
}

// In a child: takes the lock, then saves one draw through a journal that
// requires it. The save must be refused with a message naming the lock's
// trouble, and no journal may appear.
void ExpectSavesRefused(const std::string& data_home, const std::string& why) {
  const InstanceLock lock = AcquireSingleInstanceLock();
  const std::string journal_path = data_home + "/zentavo/draws.journal";
  FileJournal journal(journal_path);
  journal.RequireInstanceLock();
  DrawHistory history = DrawHistory::BuiltIn();
  std::ostringstream warnings;
  EXPECT_TRUE(journal.Load(history, warnings));
  std::string error;
  DrawRecord record;
  record.numbers = {1, 2, 3, 4, 5, 6};
  EXPECT_FALSE(journal.RecordAppend(1380, record, &error));
  EXPECT_NE(error.find("saves are refused"), std::string::npos) << error;
  EXPECT_NE(error.find(why), std::string::npos) << error;
  EXPECT_NE(error.find("zentavo.lock"), std::string::npos) << error;
  EXPECT_FALSE(Exists(journal_path));
  (void)lock;
}

TEST_F(SingleInstanceTest, ALockThatCannotBeTakenRefusesEverySave) {
  const std::string lock = DataHome() + "/zentavo/zentavo.lock";
  std::string error;
  ASSERT_TRUE(MakeDirectories(DataHome() + "/zentavo", &error)) << error;
  // A symlink is not followed, so it cannot aim the lock at another file.
  const std::string target = root_ + "/target";
  ASSERT_EQ(symlink(target.c_str(), lock.c_str()), 0);
  InChild([&] {
    const InstanceLock got = AcquireSingleInstanceLock();
    EXPECT_EQ(got.status, InstanceLockStatus::kUnavailable);
    EXPECT_NE(got.error.find(lock), std::string::npos) << got.error;
    ExpectSavesRefused(DataHome(), "symbolic links");
  });
  EXPECT_FALSE(Exists(target));
  ASSERT_EQ(unlink(lock.c_str()), 0);

  ASSERT_EQ(mkdir(lock.c_str(), 0700), 0);
  InChild([&] { ExpectSavesRefused(DataHome(), "zentavo.lock"); });
  ASSERT_EQ(rmdir(lock.c_str()), 0);
}

TEST(SingleInstanceLock, AnUnopenableLockRefusesEverySave) {
  InUnprivilegedChild([] {
    const app_testing::TempDirectory temp;
    const std::string& root = temp.path();
    ASSERT_FALSE(root.empty());
    ScopedEnv data("XDG_DATA_HOME", root.c_str());
    const std::string lock = root + "/zentavo/zentavo.lock";
    ASSERT_EQ(mkdir((root + "/zentavo").c_str(), 0700), 0);
    app_testing::WriteFile(lock, "");
    ASSERT_EQ(chmod(lock.c_str(), 0), 0);
    ExpectSavesRefused(root, "Permission denied");
    unlink(lock.c_str());
    rmdir((root + "/zentavo").c_str());
    rmdir(root.c_str());
  });
}

TEST_F(SingleInstanceTest, ALockDeletedOrReplacedWhileRunningRefusesSaves) {
  const std::string lock = DataHome() + "/zentavo/zentavo.lock";
  for (const bool replace : {false, true}) {
    InChild([&] {
      ASSERT_EQ(AcquireSingleInstanceLock().status, InstanceLockStatus::kAcquired);
      EXPECT_EQ(SingleInstanceLockProblem(), "");
      FileJournal journal(DataHome() + "/zentavo/draws.journal");
      journal.RequireInstanceLock();
      DrawHistory history = DrawHistory::BuiltIn();
      std::ostringstream warnings;
      ASSERT_TRUE(journal.Load(history, warnings));
      DrawRecord record;
      record.numbers = {1, 2, 3, 4, 5, 6};
      std::string error;
      ASSERT_TRUE(journal.RecordAppend(1380, record, &error)) << error;
      // Another copy started now would lock a new file and get in.
      ASSERT_EQ(unlink(lock.c_str()), 0);
      if (replace) app_testing::WriteFile(lock, "");
      EXPECT_FALSE(journal.RecordAppend(1381, record, &error));
      EXPECT_NE(error.find("deleted or replaced"), std::string::npos) << error;
    });
    unlink((DataHome() + "/zentavo/draws.journal").c_str());
    unlink(lock.c_str());
  }
}

}  // namespace
}  // namespace zentavo
