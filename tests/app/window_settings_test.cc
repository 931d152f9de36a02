// The window's remembered size: where it is kept, what the file holds, and
// that anything but a file the program wrote is not taken for a size.
#include "app/support/window_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "app/support/data_paths.h"
#include "temp_home.h"

namespace zentavo {
namespace {

using app_testing::ModeOf;
using app_testing::ReadFile;
using app_testing::ScopedEnv;
using app_testing::TempHome;
using app_testing::WriteFile;

TEST(WindowSettingsPathTest, FollowsXdgConfigHomeOrFallsBackToDotConfig) {
  ScopedEnv home("HOME", "/home/ana");
  // An unset, an empty and a relative XDG_CONFIG_HOME must all lead to .config under HOME; just
  // the absolute path is taken as given.
  const struct {
    const char* config_home;
    const char* path;
  } cases[] = {
      {"/etc/ana", "/etc/ana/zentavo/window.conf"},
      {nullptr, "/home/ana/.config/zentavo/window.conf"},
      {"", "/home/ana/.config/zentavo/window.conf"},
      {"relative/dir", "/home/ana/.config/zentavo/window.conf"},
  };
  for (const auto& c : cases) {
    // Scoped to one pass, so each case starts from the value found before the loop. A null
    // config_home unsets the variable.
    ScopedEnv config("XDG_CONFIG_HOME", c.config_home);
    EXPECT_EQ(WindowSettingsPath(), c.path) << (c.config_home ? c.config_home : "(unset)");
  }
}

TEST(WindowSettingsFormatTest, WhatIsWrittenReadsBack) {
  const HostWindowChoice choices[] = {{1440, 810, false}, {640, 480, true}, {3840, 2160, false}};
  for (const HostWindowChoice& c : choices) {
    EXPECT_EQ(ParseWindowSettings(FormatWindowSettings(c)), c) << FormatWindowSettings(c);
  }
  // The round trip above would still pass if writer and reader changed together; the literal text
  // pins the format on disk.
  EXPECT_EQ(FormatWindowSettings({1280, 960, true}),
            "zentavo-window 1\nsize 1280 960\nfullscreen yes\n");
}

TEST(WindowSettingsFormatTest, AnythingElseIsNoSize) {
  // Besides the empty text, these break the format in small ways: header missing or of another
  // number, a dimension missing, negative, zero or far too large, the fullscreen line missing or
  // unknown, separators changed, or a line too many.
  const char* texts[] = {
      "",
      "size 1280 960\nfullscreen no\n",
      "zentavo-window 2\nsize 1280 960\nfullscreen no\n",
      "zentavo-window 1\nsize 1280\nfullscreen no\n",
      "zentavo-window 1\nsize 1280 960\n",
      "zentavo-window 1\nsize 1280 960\nfullscreen maybe\n",
      "zentavo-window 1\nsize -1280 960\nfullscreen no\n",
      "zentavo-window 1\nsize 0 960\nfullscreen no\n",
      "zentavo-window 1\nsize 99999999 960\nfullscreen no\n",
      "zentavo-window 1\nsize 1280x960 fullscreen no\n",
      "zentavo-window 1\nsize 1280 960\nfullscreen no\nmore\n",
  };
  for (const char* text : texts) EXPECT_FALSE(ParseWindowSettings(text)) << text;
}

// The base fixture sets XDG_DATA_HOME but not XDG_CONFIG_HOME, so each test points the latter into
// root_ itself; without that it would touch the real user's settings.
class WindowSettingsFileTest : public TempHome {};

TEST_F(WindowSettingsFileTest, ASavedChoiceIsLoadedAtTheNextStart) {
  const std::string config = root_ + "/config";
  ScopedEnv config_home("XDG_CONFIG_HOME", config.c_str());
  std::string warning;
  // Not even the directory exists yet. A first start is ordinary, so it gives no size and leaves
  // the warning empty.
  EXPECT_FALSE(LoadWindowSettings(&warning));
  EXPECT_EQ(warning, "") << "no file is no warning";
  std::string error;
  ASSERT_TRUE(SaveWindowSettings({1500, 1000, true}, &error)) << error;
  // SetUp sets the umask to 022, under which the usual creation modes would give 0755 and 0644;
  // the save has to ask for the private modes itself.
  EXPECT_EQ(ModeOf(config + "/zentavo"), 0700);
  EXPECT_EQ(ModeOf(config + "/zentavo/window.conf"), 0600);
  EXPECT_EQ(LoadWindowSettings(&warning), (HostWindowChoice{1500, 1000, true}));
  // Written whole: a second save replaces the first.
  ASSERT_TRUE(SaveWindowSettings({700, 500, false}, &error)) << error;
  // The second text is shorter than the first, so leftovers of the old content would show here.
  EXPECT_EQ(ReadFile(config + "/zentavo/window.conf"),
            "zentavo-window 1\nsize 700 500\nfullscreen no\n");
}

TEST_F(WindowSettingsFileTest, ADamagedFileIsNotUsedAndSaysSo) {
  const std::string config = root_ + "/config";
  ScopedEnv config_home("XDG_CONFIG_HOME", config.c_str());
  std::string error;
  // This save is also what creates the directory; WriteFile makes no parents.
  ASSERT_TRUE(SaveWindowSettings({1500, 1000, false}, &error)) << error;
  // Cut off in the middle of the size line: the header is right, but the height and the fullscreen
  // line are gone.
  WriteFile(config + "/zentavo/window.conf", "zentavo-window 1\nsize 15");
  std::string warning;
  EXPECT_FALSE(LoadWindowSettings(&warning));
  // The warning must carry the full path, so that the user can find the file.
  EXPECT_NE(warning.find(config + "/zentavo/window.conf"), std::string::npos) << warning;
}

TEST_F(WindowSettingsFileTest, ASaveThatCannotBeMadeIsReportedAsFailed) {
  const std::string config = root_ + "/config";
  // A plain file in the directory's place makes the save fail even for root, which a missing write
  // permission would not.
  WriteFile(config, "a file where the directory should be");
  ScopedEnv config_home("XDG_CONFIG_HOME", config.c_str());
  std::string error;
  EXPECT_FALSE(SaveWindowSettings({1500, 1000, false}, &error));
  EXPECT_NE(error, "");
}

}  // namespace
}  // namespace zentavo
