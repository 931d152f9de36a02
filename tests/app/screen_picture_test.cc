// Pictures of the screen kept by Ctrl+S: where they go, that they are whole,
// and the message that says where or why not.
#include "app/support/screen_picture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>

#include <fstream>

#include "app/support/real_window_host.h"
#include "platform/desktop.h"
#include "platform/png/png_writer.h"
#include "shell/app.h"
#include "system/start_system.h"
#include "temp_home.h"

namespace zentavo {
namespace {

using app_testing::TempDirectory;
using app_testing::ScopedEnv;
using app_testing::WriteFile;

std::vector<std::string> Names(const std::string& directory) {
  // Names starting with a dot are left out, . and .. among them; a directory that cannot be opened
  // gives an empty list. The order is readdir's, so callers with more than one name cannot rely on
  // it.
  std::vector<std::string> names;
  DIR* dir = opendir(directory.c_str());
  if (!dir) return names;
  while (dirent* e = readdir(dir))
    if (e->d_name[0] != '.') names.push_back(e->d_name);
  closedir(dir);
  return names;
}

// A PATH whose xdg-user-dir prints answer (no xdg-user-dir when null).
std::string FakeXdgUserDir(const std::string& root, const char* answer) {
  const std::string bin = root + "/bin";
  mkdir(bin.c_str(), 0700);
  if (answer) {
    // answer stands between single quotes in the script, so it may not hold one itself; an empty
    // answer prints just a newline.
    WriteFile(bin + "/xdg-user-dir", std::string("#!/bin/sh\necho '") + answer + "'\n");
    chmod((bin + "/xdg-user-dir").c_str(), 0700);
  }
  // bin comes first, so the fake is found ahead of an installed one.
  return bin + ":/usr/bin:/bin";
}

TEST(PicturesDirectory, XdgUserDirWhenItNamesAFolderElseHome) {
  const TempDirectory temp;
  const std::string& root = temp.path();
  const std::string pictures = root + "/Pictures";
  mkdir(pictures.c_str(), 0700);
  ScopedEnv home("HOME", root.c_str());
  struct Case {
    const char* answer;
    std::string expected;
  } cases[] = {
      {pictures.c_str(), pictures},
      {"/no/such/folder", root},
      {"", root},
      {nullptr, root},
  };
  for (const Case& c : cases) {
    // A new folder for each case keeps the script of an earlier case out of the null case's PATH.
    const TempDirectory case_root;
    ScopedEnv path("PATH", FakeXdgUserDir(case_root.path(), c.answer).c_str());
    EXPECT_EQ(PicturesDirectory(), c.expected) << (c.answer ? c.answer : "no xdg-user-dir");
  }
}

TEST(SaveScreenPicture, WritesTheWholePictureAndNothingElse) {
  const TempDirectory temp;
  const std::string& dir = temp.path();
  Surface screen(64, 48);
  screen.Fill(screen.Bounds(), Color{10, 200, 30});
  std::string error;
  ASSERT_TRUE(SaveScreenPicture(dir + "/shot.png", screen, &error)) << error;
  EXPECT_EQ(Names(dir), std::vector<std::string>{"shot.png"});
  Surface back;
  ASSERT_TRUE(ReadPng(dir + "/shot.png", &back, &error)) << error;
  EXPECT_EQ(back.width(), 64);
  EXPECT_EQ(back.At(5, 5), (Color{10, 200, 30}));
  // One colour: an indexed-colour PNG of 4 bits a pixel, as the render's.
  std::ifstream file(dir + "/shot.png", std::ios::binary);
  // Eight bytes of signature, four of length, four of type, then width and height of four each
  // make 24, so the bit depth is byte 24 and the colour type byte 25.
  std::vector<char> header(26);
  file.read(header.data(), static_cast<std::streamsize>(header.size()));
  EXPECT_EQ(header[24], 4);  // bit depth
  EXPECT_EQ(header[25], 3);  // colour type: palette
  struct stat st;
  ASSERT_EQ(stat((dir + "/shot.png").c_str(), &st), 0);
  // umask can be read only by setting it, so it is put to 0 and back at once. With a mask of 022
  // the picture must have mode 0644.
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(st.st_mode & 0777, 0666u & ~mask);
}

TEST(SaveScreenPicture, AFolderThatIsGoneIsNamedAsTheReason) {
  Surface screen(8, 8);
  std::string error;
  const TempDirectory temp;
  // The folder gone is never created, so the save has to fail with the system's text for ENOENT.
  EXPECT_FALSE(SaveScreenPicture(temp.path() + "/gone/shot.png", screen, &error));
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

class FixedClock : public Clock {
 public:
  long HundredthsOfDay() override { return 0; }
};

// The program at its start, on a headless desktop.
struct Program {
  Program() : history(DrawHistory::BuiltIn()), app(desktop, history, clock) {
    StartSystem(app);
    desktop.Update();
  }
  // Members are built in this order and app is given the other three, so it has to stay last.
  Desktop desktop;
  DrawHistory history;
  FixedClock clock;
  App app;
};

TEST(RealWindowHost, SaveSaysWhereInAMessage) {
  const TempDirectory temp;
  const std::string& root = temp.path();
  ScopedEnv home("HOME", root.c_str());
  ScopedEnv path("PATH", FakeXdgUserDir(root, nullptr).c_str());
  Program p;
  Desktop& desktop = p.desktop;
  RealWindowHost host(p.app);
  host.SaveScreen(desktop.screen());
  const std::vector<std::string> names = Names(root);
  ASSERT_EQ(names.size(), 2u);  // bin and the picture
  // readdir may give the two names in either order.
  const std::string picture = names[0] == "bin" ? names[1] : names[0];
  EXPECT_EQ(picture.rfind("zentavo-main-window-", 0), 0u) << picture;
  Window* message = desktop.ModalDialog();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->title(), "Screen Saved");

  // A second save while the message stands still saves; the terminal hears it.
  rmdir((root + "/bin").c_str());
  host.SaveScreen(desktop.screen());
  // The same pointer as before: the second save opened no message over the first.
  EXPECT_EQ(desktop.ModalDialog(), message);
}

TEST(RealWindowHost, AFailedSaveSaysWhyInAMessage) {
  const TempDirectory temp;
  const std::string& root = temp.path();
  // HOME names a folder that is never made, so the picture cannot be written there.
  const std::string gone = root + "/gone";
  ScopedEnv home("HOME", gone.c_str());
  ScopedEnv path("PATH", FakeXdgUserDir(root, nullptr).c_str());
  Program p;
  Desktop& desktop = p.desktop;
  // The host is a temporary, gone at the end of this statement; the message stays with the desktop
  // and is read, and updated once more, without it.
  RealWindowHost(p.app).SaveScreen(desktop.screen());
  ASSERT_NE(desktop.ModalDialog(), nullptr);
  EXPECT_EQ(desktop.ModalDialog()->title(), "Screen Not Saved");
  desktop.Update();
}

}  // namespace
}  // namespace zentavo
