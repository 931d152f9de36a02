/*
 * Gives tests a throwaway directory, environment variables that go back to their old values, small
 * file helpers and a way to run a body in a forked child. The fixture makes its directory in
 * SetUp, points the XDG variables into it and deletes the tree in TearDown. InUnprivilegedChild
 * wraps InChild and gives up root before the body runs; the child reports to the parent through
 * its exit status.
 */
#include "temp_home.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace zentavo::app_testing {

namespace {

constexpr uid_t kNobody = 65534;

void RemoveTree(const std::string& root) {
  std::error_code ignored;
  // Tests may leave directories without write permission behind.
  for (auto it = std::filesystem::recursive_directory_iterator(root, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    // chmod follows links, so a link is skipped lest its target's mode change. The iterator enters
    // a directory at the next increment, after this call has opened it up.
    if (it->is_directory(ignored) && !it->is_symlink(ignored)) chmod(it->path().c_str(), 0700);
  }
  std::filesystem::remove_all(root, ignored);
}

}  // namespace

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
  if (const char* old = std::getenv(name)) {
    was_set_ = true;
    old_ = old;
  }
  if (value != nullptr) {
    setenv(name, value, 1);
  } else {
    unsetenv(name);
  }
}

ScopedEnv::~ScopedEnv() {
  if (was_set_) {
    setenv(name_.c_str(), old_.c_str(), 1);
  } else {
    unsetenv(name_.c_str());
  }
}

std::string MakeTempDirectory() {
  // mkdtemp fills in the X's in place, so this must be a writable array; the pointer it returns
  // aims into the array and is copied into the string on return.
  char pattern[] = "/tmp/zentavo-test-XXXXXX";
  const char* made = mkdtemp(pattern);
  return made != nullptr ? made : "";
}

TempDirectory::TempDirectory() : path_(MakeTempDirectory()) {}

TempDirectory::~TempDirectory() {
  if (!path_.empty()) RemoveTree(path_);
}

void TempHome::SetUp() {
  root_ = MakeTempDirectory();
  ASSERT_FALSE(root_.empty());
  setenv("XDG_DATA_HOME", DataHome().c_str(), 1);
  setenv("XDG_RUNTIME_DIR", (root_ + "/run").c_str(), 1);
  umask(022);
}

void TempHome::TearDown() {
  unsetenv("XDG_DATA_HOME");
  unsetenv("XDG_RUNTIME_DIR");
  if (!root_.empty()) RemoveTree(root_);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

int ModeOf(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return -1;
  return static_cast<int>(st.st_mode & 07777);
}

bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

void InChild(const std::function<void()>& body) {
  // Output still buffered at the fork would be printed by both processes.
  std::fflush(nullptr);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    body();
    std::fflush(nullptr);
    // _exit skips the atexit handlers and static destructors, which are the parent's to run.
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "expectations failed in the child (see above)";
}

void InUnprivilegedChild(const std::function<void()>& body) {
  InChild([&body] {
    // The group goes first: after setuid the process may no longer change it. Status 3 fails the
    // parent's check for 0.
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(3);
    body();
  });
}

}  // namespace zentavo::app_testing
