#include "app/support/same_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "temp_home.h"

namespace zentavo {
namespace {

using app_testing::MakeTempDirectory;
using app_testing::WriteFile;

// One directory holding a file, a symlink and a hard link to it, a second
// file, and a symlink to a directory; the target of each case is taken from
// inside sub/, as a relative name must be.
TEST(NamesSameFile, EveryNameOfOneFileAndNoOther) {
  const std::string root = MakeTempDirectory();
  const std::string file = root + "/dir/draws.journal";
  ASSERT_EQ(mkdir((root + "/dir").c_str(), 0700), 0);
  ASSERT_EQ(mkdir((root + "/sub").c_str(), 0700), 0);
  WriteFile(file, "zentavo-journal 1\n");
  WriteFile(root + "/dir/other", "x");
  ASSERT_EQ(symlink(file.c_str(), (root + "/link").c_str()), 0);
  ASSERT_EQ(link(file.c_str(), (root + "/hard").c_str()), 0);
  ASSERT_EQ(symlink((root + "/dir").c_str(), (root + "/dirlink").c_str()), 0);
  ASSERT_EQ(chdir((root + "/sub").c_str()), 0);

  const struct {
    std::string a, b;
    bool same;
  } cases[] = {
      {file, file, true},
      {root + "/dir/../dir/./draws.journal", file, true},
      {"../dir/draws.journal", file, true},
      {root + "/link", file, true},
      {root + "/hard", file, true},
      {root + "/dirlink/draws.journal", file, true},
      {root + "/dir/other", file, false},
      {root + "/dir/draws.journal.png", file, false},
      // Where the file does not exist yet, its place decides.
      {root + "/dir/new.lock", root + "/dirlink/new.lock", true},
      {"../dir/new.lock", root + "/dir/new.lock", true},
      {root + "/missing/../dir/new.lock", root + "/dir/new.lock", true},
      {root + "/dir/new.lock", root + "/dir/new.png", false},
      {root + "/absent/a/b", root + "/absent/a/b", true},
      {root + "/absent/a/b", root + "/absent/a/c", false},
      // One leads to a file, the other to nothing.
      {file, root + "/dir/new.lock", false},
      {"../dir/draws.journal", "../dir/new.lock", false},
      {root + "/link", root + "/absent/a/b", false},
      {root + "/missing/../dir/draws.journal", file, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NamesSameFile(c.a, c.b), c.same) << c.a << " and " << c.b;
    EXPECT_EQ(NamesSameFile(c.b, c.a), c.same) << c.b << " and " << c.a;
  }
  ASSERT_EQ(chdir("/"), 0);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace zentavo
