#include "app/support/raise_request.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>

#include "app/support/data_paths.h"
#include "temp_home.h"

namespace zentavo {
namespace {

using app_testing::Exists;
using app_testing::ModeOf;
using app_testing::ReadFile;
using app_testing::ScopedEnv;
using app_testing::TempHome;
using app_testing::WriteFile;

// Counts the requests a listener passes on, which arrive on its thread.
class Requests {
 public:
  std::function<void()> Callback() {
    return [this] {
      std::lock_guard<std::mutex> lock(mutex_);
      ++count_;
      arrived_.notify_all();
    };
  }
  // True once count requests have arrived; the bound only keeps a broken
  // listener from hanging the test.
  bool WaitFor(int count) {
    std::unique_lock<std::mutex> lock(mutex_);
    return arrived_.wait_for(lock, std::chrono::seconds(30), [&] { return count_ >= count; });
  }
  int count() {
    std::lock_guard<std::mutex> lock(mutex_);
    return count_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  int count_ = 0;
};

// The socket goes wherever the lock goes: each case makes that directory
// as the lock would.
void MakeLockDirectory() {
  std::string error;
  ASSERT_TRUE(MakeDirectories(ParentDirectory(LockPath()), &error)) << error;
}

// Points every folder the lock may be kept in at directory.
class FoldersIn {
 public:
  explicit FoldersIn(const std::string& directory)
      : runtime_("XDG_RUNTIME_DIR", directory.c_str()), data_("XDG_DATA_HOME", directory.c_str()) {}

 private:
  ScopedEnv runtime_;
  ScopedEnv data_;
};

class RaiseRequestTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    MakeLockDirectory();
    socket_ = RaiseSocketPath();
  }
  const std::string& Socket() const { return socket_; }

 private:
  std::string socket_;
};

// A socket of a copy that died without removing it.
void LeaveStaleSocket(const std::string& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  close(fd);
}

TEST_F(RaiseRequestTest, EveryRequestReachesTheListenerWhileItLives) {
  EXPECT_EQ(ParentDirectory(Socket()), ParentDirectory(LockPath()));
  EXPECT_FALSE(RequestRaise()) << "a request with no copy running";
  Requests requests;
  {
    RaiseListener listener(requests.Callback());
    ASSERT_TRUE(listener.listening());
    EXPECT_EQ(ModeOf(Socket()), 0600);
    EXPECT_TRUE(RequestRaise());
    EXPECT_TRUE(RequestRaise());
    EXPECT_TRUE(requests.WaitFor(2));
  }
  EXPECT_FALSE(Exists(Socket()));
  EXPECT_FALSE(RequestRaise());
  EXPECT_EQ(requests.count(), 2);
}

TEST_F(RaiseRequestTest, ASocketLeftByACrashedCopyIsReplaced) {
  LeaveStaleSocket(Socket());
  EXPECT_FALSE(RequestRaise());
  Requests requests;
  RaiseListener listener(requests.Callback());
  ASSERT_TRUE(listener.listening());
  EXPECT_TRUE(RequestRaise());
  EXPECT_TRUE(requests.WaitFor(1));
}

TEST_F(RaiseRequestTest, SymbolicLinksAreNeitherFollowedNorAsked) {
  // A link at the listener's path is replaced; its target stays as it was.
  const std::string target = root_ + "/target";
  WriteFile(target, "kept");
  ASSERT_EQ(symlink(target.c_str(), Socket().c_str()), 0);
  Requests requests;
  RaiseListener listener(requests.Callback());
  ASSERT_TRUE(listener.listening());
  EXPECT_EQ(ReadFile(target), "kept");

  // A link at the asker's path, to a live socket elsewhere, is not asked.
  {
    FoldersIn elsewhere(root_ + "/elsewhere");
    MakeLockDirectory();
    ASSERT_EQ(symlink(Socket().c_str(), RaiseSocketPath().c_str()), 0);
    EXPECT_FALSE(RequestRaise());
  }
  EXPECT_TRUE(RequestRaise());
  EXPECT_TRUE(requests.WaitFor(1));
  EXPECT_EQ(requests.count(), 1);
}

TEST_F(RaiseRequestTest, APathTooLongForASocketOnlyMeansNoRaising) {
  FoldersIn deep(root_ + "/" + std::string(120, 'd'));
  MakeLockDirectory();
  Requests requests;
  RaiseListener listener(requests.Callback());
  EXPECT_FALSE(listener.listening());
  EXPECT_FALSE(RequestRaise());
}

}  // namespace
}  // namespace zentavo
