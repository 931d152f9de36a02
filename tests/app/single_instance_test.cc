#include "app/support/single_instance.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "temp_home.h"

namespace zentavo {
namespace {

using app_testing::Exists;
using app_testing::ModeOf;
using app_testing::TempHome;

// A child process that takes the lock, says whether it got it, and then
// waits to be killed, holding the lock the while.
class LockingChild {
 public:
  LockingChild() {
    int to_parent[2];
    if (pipe(to_parent) != 0) return;
    std::fflush(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      close(to_parent[0]);
      const char got = AcquireSingleInstanceLock() ? 'y' : 'n';
      // Asking twice in one process is no second copy.
      const char again = AcquireSingleInstanceLock() ? 'y' : 'n';
      const char answer[2] = {got, again};
      if (write(to_parent[1], answer, 2) != 2) _exit(2);
      pause();
      _exit(0);
    }
    close(to_parent[1]);
    char answer[2] = {0, 0};
    if (pid_ > 0 && read(to_parent[0], answer, 2) == 2) {
      acquired_ = answer[0] == 'y';
      acquired_again_ = answer[1] == 'y';
      answered_ = true;
    }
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
  bool acquired() const { return acquired_; }
  bool acquired_again() const { return acquired_again_; }

 private:
  pid_t pid_ = -1;
  bool answered_ = false;
  bool acquired_ = false;
  bool acquired_again_ = false;
};

using SingleInstanceTest = TempHome;

// Every copy is a child process here, so the test process itself never
// holds the lock and the order of tests does not matter.
TEST_F(SingleInstanceTest, OneCopyAtATimeAndACrashedCopyBlocksNothing) {
  const std::string lock = root_ + "/run/zentavo.lock";
  {
    LockingChild first;
    ASSERT_TRUE(first.answered());
    EXPECT_TRUE(first.acquired());
    EXPECT_TRUE(first.acquired_again());
    EXPECT_EQ(ModeOf(lock), 0600);
    LockingChild second;
    ASSERT_TRUE(second.answered());
    EXPECT_FALSE(second.acquired()) << "a second copy got the lock while the first held it";
    // first and second are killed here, as a crash would end them.
  }
  LockingChild after_crash;
  ASSERT_TRUE(after_crash.answered());
  EXPECT_TRUE(after_crash.acquired());
}

TEST_F(SingleInstanceTest, WithoutARuntimeDirectoryTheLockSitsBesideTheJournal) {
  unsetenv("XDG_RUNTIME_DIR");
  LockingChild copy;
  ASSERT_TRUE(copy.answered());
  EXPECT_TRUE(copy.acquired());
  EXPECT_EQ(ModeOf(DataHome() + "/zentavo"), 0700);
  EXPECT_EQ(ModeOf(DataHome() + "/zentavo/zentavo.lock"), 0600);
  LockingChild second;
  ASSERT_TRUE(second.answered());
  EXPECT_FALSE(second.acquired());
}

TEST_F(SingleInstanceTest, ASymlinkInPlaceOfTheLockIsNotFollowed) {
  const std::string target = root_ + "/target";
  ASSERT_EQ(mkdir((root_ + "/run").c_str(), 0700), 0);
  ASSERT_EQ(symlink(target.c_str(), (root_ + "/run/zentavo.lock").c_str()), 0);
  LockingChild copy;
  ASSERT_TRUE(copy.answered());
  EXPECT_FALSE(Exists(target));  // nothing was created through the link
}

}  // namespace
}  // namespace zentavo
