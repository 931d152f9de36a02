#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

// A private directory tree standing in for the user's home during a test,
// with the XDG variables pointed into it and restored afterwards.
namespace zentavo::app_testing {

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value);  // value null: unset
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  bool was_set_ = false;
  std::string old_;
};

class TempHome : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // XDG_DATA_HOME, two levels below the root so that parents get created.
  std::string DataHome() const { return root_ + "/home/share"; }
  std::string JournalFile() const { return DataHome() + "/zentavo/draws.journal"; }

  std::string root_;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);
// Permission bits of path, or -1 when it cannot be read.
int ModeOf(const std::string& path);
bool Exists(const std::string& path);

// Runs body in a forked child; the test fails when any expectation in body
// fails there.
void InChild(const std::function<void()>& body);

// Runs body in a forked child, as an unprivileged user when the tests run
// as root (root passes every permission check, so permission failures
// cannot be shown otherwise). The child makes its own directories; the
// test fails when any expectation in body fails.
void InUnprivilegedChild(const std::function<void()>& body);

// A fresh directory under /tmp, made by the calling process.
std::string MakeTempDirectory();

// A fresh directory under /tmp that is removed, with all in it, when the
// object goes.
class TempDirectory {
 public:
  TempDirectory();
  ~TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace zentavo::app_testing
