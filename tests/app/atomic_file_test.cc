#include "app/support/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "temp_home.h"

namespace zentavo {
namespace {

using app_testing::InUnprivilegedChild;
using app_testing::ModeOf;
using app_testing::ReadFile;
using app_testing::WriteFile;

class AtomicFileTest : public app_testing::TempHome {
 protected:
  // Every name in directory, sorted: a temporary left behind shows here.
  std::vector<std::string> Names(const std::string& directory) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(AtomicFileTest, ANewFileAndAReplacedOneAreWholeWithNothingLeftBeside) {
  const mode_t old_mask = umask(022);
  const std::string path = root_ + "/out.png";
  std::string error;
  ASSERT_EQ(ReplaceFileAtomically(path, "first", 0666, &error), ReplaceOutcome::kReplaced) << error;
  EXPECT_EQ(ReadFile(path), "first");
  EXPECT_EQ(ModeOf(path), 0644);
  struct stat before;
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  ASSERT_EQ(ReplaceFileAtomically(path, "second", 0600, &error), ReplaceOutcome::kReplaced) << error;
  EXPECT_EQ(ReadFile(path), "second");
  EXPECT_EQ(ModeOf(path), 0600);
  struct stat after;
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_NE(before.st_ino, after.st_ino) << "written in place, not renamed over";
  EXPECT_EQ(Names(root_), (std::vector<std::string>{"out.png"}));
  umask(old_mask);
}

TEST_F(AtomicFileTest, WhatCannotBeReplacedIsLeftAsItWas) {
  std::string error;
  EXPECT_EQ(ReplaceFileAtomically(root_ + "/missing/out.png", "x", 0666, &error),
            ReplaceOutcome::kLeftAsItWas);
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
  ASSERT_EQ(mkdir((root_ + "/dir").c_str(), 0700), 0);
  EXPECT_EQ(ReplaceFileAtomically(root_ + "/dir", "x", 0666, &error), ReplaceOutcome::kLeftAsItWas);
  EXPECT_NE(error.find("it is a directory"), std::string::npos) << error;
  EXPECT_EQ(Names(root_), (std::vector<std::string>{"dir"}));
  EXPECT_TRUE(Names(root_ + "/dir").empty());
}

// Root passes every permission check, so the directory is closed to a user.
TEST_F(AtomicFileTest, AGoodFileInADirectoryClosedToWritesStays) {
  InUnprivilegedChild([] {
    const std::string directory = app_testing::MakeTempDirectory();
    const std::string path = directory + "/good.png";
    WriteFile(path, "good");
    ASSERT_EQ(chmod(directory.c_str(), 0500), 0);
    std::string error;
    EXPECT_EQ(ReplaceFileAtomically(path, "new", 0666, &error), ReplaceOutcome::kLeftAsItWas);
    EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
    EXPECT_EQ(ReadFile(path), "good");
    chmod(directory.c_str(), 0700);
    std::filesystem::remove_all(directory);
  });
}

// A device cannot be renamed over: a link to /dev/null stays one.
TEST_F(AtomicFileTest, ADeviceIsWrittenStraightThrough) {
  const std::string link = root_ + "/null.png";
  ASSERT_EQ(symlink("/dev/null", link.c_str()), 0);
  std::string error;
  EXPECT_EQ(ReplaceFileAtomically(link, "picture", 0666, &error), ReplaceOutcome::kReplaced)
      << error;
  struct stat st;
  ASSERT_EQ(lstat(link.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(Names(root_), (std::vector<std::string>{"null.png"}));
}

}  // namespace
}  // namespace zentavo
