/*
 * Tests the rule for following a link and the resolution of whole paths. MayFollowLink gets
 * hand-made stat structures, so owners and modes can be combined without a second account or root.
 * ResolveLinks gets a real tree of links in a temporary directory, with realpath(3) as the
 * yardstick. That second test changes the working directory of the whole process for one relative
 * path and must go back afterwards.
 */
#include "app/support/link_resolution.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <ios>
#include <string>
#include <vector>

#include "temp_home.h"

namespace zentavo {
namespace {

using app_testing::TempDirectory;
using app_testing::WriteFile;

std::string RealPath(const std::string& path) {
  // With a null buffer realpath allocates the result, so it is copied and freed here; a failure
  // gives an empty string.
  char* resolved = realpath(path.c_str(), nullptr);
  std::string result = resolved != nullptr ? resolved : "";
  std::free(resolved);
  return result;
}

// The rule of the kernel's protected_symlinks, with "sticky or writable by
// all" for a directory that others share.
TEST(LinkResolution, ALinkOfAnotherUserIsFollowedOnlyOutsideASharedDirectory) {
  const uid_t me = geteuid();
  const uid_t other = me + 1;
  const uid_t third = me + 2;
  // In third's directory a link of other is refused at 01755 (sticky only) and at 0777 (writable
  // by all only), but followed at 0775, where the group's write bit does not count. In a shared
  // directory a link passes if its owner is the user or the directory's owner.
  struct Case {
    uid_t link_owner;
    uid_t directory_owner;
    mode_t directory_mode;
    bool followed;
  } cases[] = {
      {me, third, 01777, true},      {other, third, 01777, false}, {other, other, 01777, true},
      {other, third, 0777, false},   {other, third, 01755, false}, {other, third, 0755, true},
      {other, third, 0775, true},    {third, third, 0777, true},
  };
  for (const Case& c : cases) {
    struct stat link{};
    link.st_uid = c.link_owner;
    link.st_mode = S_IFLNK | 0777;
    struct stat directory{};
    directory.st_uid = c.directory_owner;
    directory.st_mode = S_IFDIR | c.directory_mode;
    EXPECT_EQ(MayFollowLink(link, directory), c.followed)
        << "link of " << c.link_owner << " in a directory of " << c.directory_owner << ", mode "
        << std::oct << c.directory_mode;
  }
}

// The user's own links resolve as realpath(3) resolves them: chains,
// relative targets, "..", links to directories, from a relative start.
TEST(LinkResolution, TheUsersOwnLinksResolveAsRealpathDoes) {
  TempDirectory temp;
  const std::string root = temp.path();
  ASSERT_EQ(mkdir((root + "/a").c_str(), 0700), 0);
  ASSERT_EQ(mkdir((root + "/a/b").c_str(), 0700), 0);
  WriteFile(root + "/a/b/file", "x");
  ASSERT_EQ(symlink("a/b", (root + "/to-b").c_str()), 0);
  ASSERT_EQ(symlink("../b/file", (root + "/a/b/up").c_str()), 0);
  // chain takes three steps: to-b/up, then a/b/up, then ../b/file counted from a/b, which ends at
  // a/b/file.
  ASSERT_EQ(symlink((root + "/to-b/up").c_str(), (root + "/chain").c_str()), 0);
  ASSERT_EQ(symlink("loop", (root + "/loop").c_str()), 0);
  for (const std::string& path :
       {root + "/chain", root + "/to-b/up", root + "/to-b/../b/./file", root + "//a/b/file",
        root + "/to-b", root + "/to-b/.."}) {
    std::string resolved, error;
    EXPECT_EQ(ResolveLinks(path, &resolved, &error), LinkResolution::kResolved) << path << error;
    EXPECT_EQ(resolved, RealPath(path)) << path;
  }
  std::vector<char> cwd(PATH_MAX);
  ASSERT_NE(getcwd(cwd.data(), cwd.size()), nullptr);
  ASSERT_EQ(chdir((root + "/a").c_str()), 0);
  std::string resolved, error;
  EXPECT_EQ(ResolveLinks("../chain", &resolved, &error), LinkResolution::kResolved);
  EXPECT_EQ(resolved, root + "/a/b/file");
  ASSERT_EQ(chdir(cwd.data()), 0);
  // A link to itself has no end and is reported as missing, like an absent name.
  EXPECT_EQ(ResolveLinks(root + "/loop", &resolved, &error), LinkResolution::kMissing);
  EXPECT_EQ(ResolveLinks(root + "/to-b/none", &resolved, &error), LinkResolution::kMissing);
}

}  // namespace
}  // namespace zentavo
