#include "app/support/atomic_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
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
  ASSERT_EQ(ReplaceFileAtomically(path, "second", 0600, &error), ReplaceOutcome::kReplaced)
      << error;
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

// The temporary's name is longer than the target's: a name of the longest
// length a directory holds must still be written.
TEST_F(AtomicFileTest, ANameOfTheLongestLengthIsReplaced) {
  const std::string name(NAME_MAX, 'p');
  std::string error;
  for (const char* bytes : {"first", "second"}) {
    EXPECT_EQ(ReplaceFileAtomically(root_ + "/" + name, bytes, 0644, &error),
              ReplaceOutcome::kReplaced)
        << error;
    EXPECT_EQ(ReadFile(root_ + "/" + name), bytes);
  }
  EXPECT_EQ(Names(root_), (std::vector<std::string>{name}));
}

// Root passes every permission check, so the directory is closed to a user.
TEST_F(AtomicFileTest, AGoodFileInADirectoryClosedToWritesStays) {
  InUnprivilegedChild([] {
    const app_testing::TempDirectory temp;
    const std::string& directory = temp.path();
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

// A link names the file to replace, as /dev/stdout names the file the shell
// opened: that file gets the bytes, the link stays, and nothing is left
// beside the link. One that leads nowhere is refused.
TEST_F(AtomicFileTest, ALinkReplacesTheFileItLeadsTo) {
  ASSERT_EQ(mkdir((root_ + "/links").c_str(), 0700), 0);
  ASSERT_EQ(mkdir((root_ + "/files").c_str(), 0700), 0);
  const std::string file = root_ + "/files/real.png";
  WriteFile(file, "old");
  // Open before any replacement, as a shell opens its output.
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  struct Case {
    std::string link;
    std::string leads_to;
  };
  const std::vector<Case> cases = {
      {"stdout.png", "/proc/self/fd/" + std::to_string(fd)},
      {"plain.png", file},
      {"relative.png", "../files/real.png"},
  };
  for (const Case& c : cases) {
    const std::string link = root_ + "/links/" + c.link;
    ASSERT_EQ(symlink(c.leads_to.c_str(), link.c_str()), 0);
    std::string error;
    EXPECT_EQ(ReplaceFileAtomically(link, "picture " + c.link, 0644, &error),
              ReplaceOutcome::kReplaced)
        << c.link << ": " << error;
    EXPECT_EQ(ReadFile(file), "picture " + c.link);
    struct stat st;
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << c.link << " was replaced, not the file it leads to";
    ASSERT_EQ(unlink(link.c_str()), 0);
    EXPECT_TRUE(Names(root_ + "/links").empty()) << c.link;
  }
  EXPECT_EQ(Names(root_ + "/files"), (std::vector<std::string>{"real.png"}));

  // fd now holds the file that the first case replaced, which has no name.
  for (const std::string& leads_to :
       {"/proc/self/fd/" + std::to_string(fd), std::string("../files/missing/none.png")}) {
    const std::string link = root_ + "/links/nowhere.png";
    ASSERT_EQ(symlink(leads_to.c_str(), link.c_str()), 0);
    std::string error;
    EXPECT_EQ(ReplaceFileAtomically(link, "x", 0644, &error), ReplaceOutcome::kLeftAsItWas)
        << leads_to;
    EXPECT_NE(error.find("leads to no file"), std::string::npos) << error;
    EXPECT_EQ(Names(root_ + "/links"), (std::vector<std::string>{"nowhere.png"})) << leads_to;
    ASSERT_EQ(unlink(link.c_str()), 0);
  }
  close(fd);
}

// /dev/stdout when standard output is a pipe: a link of /proc to no name.
TEST_F(AtomicFileTest, ALinkToAPipeIsWrittenStraightThrough) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const std::string link = root_ + "/stdout.png";
  ASSERT_EQ(symlink(("/proc/self/fd/" + std::to_string(ends[1])).c_str(), link.c_str()), 0);
  std::string error;
  EXPECT_EQ(ReplaceFileAtomically(link, "picture", 0644, &error), ReplaceOutcome::kReplaced)
      << error;
  close(ends[1]);
  char got[16] = {};
  EXPECT_EQ(read(ends[0], got, sizeof got), 7);
  EXPECT_STREQ(got, "picture");
  close(ends[0]);
  EXPECT_EQ(Names(root_), (std::vector<std::string>{"stdout.png"}));
}

}  // namespace
}  // namespace zentavo
