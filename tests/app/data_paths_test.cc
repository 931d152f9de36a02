#include "app/support/data_paths.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <string>

#include "temp_home.h"

namespace zentavo {
namespace {

using app_testing::ScopedEnv;

// A HOME that is not absolute would put the journal under whatever
// directory the program was started from: a draw saved in one start would
// be missing from the next one started elsewhere. Such a HOME is passed
// over for the password database's, as an unset one is.
TEST(DataPathsTest, TheJournalNeverDependsOnTheWorkingDirectory) {
  const passwd* entry = getpwuid(getuid());
  ASSERT_NE(entry, nullptr);
  const std::string from_database =
      std::string(entry->pw_dir) + "/.local/share/zentavo/draws.journal";
  ScopedEnv data("XDG_DATA_HOME", nullptr);
  struct Case {
    const char* home;
    std::string journal;
  };
  const Case cases[] = {
      {"/home/ana", "/home/ana/.local/share/zentavo/draws.journal"},
      {nullptr, from_database},
      {"", from_database},
      {"relative", from_database},
      {".", from_database},
      {"~", from_database},
  };
  for (const Case& c : cases) {
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(JournalPath(), c.journal) << "HOME=" << (c.home ? c.home : "(unset)");
  }
}

}  // namespace
}  // namespace zentavo
