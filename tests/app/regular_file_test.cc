/*
 * Lays out one path of each kind in a temporary directory and reads them all with a limit of 64
 * bytes, checking the outcome together with either the text or the reason given.
 */
#include "app/support/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "temp_home.h"

namespace zentavo {
namespace {

using app_testing::WriteFile;

// Adds nothing to TempHome but a suite name of its own; root_ comes from there.
class RegularFileTest : public app_testing::TempHome {};

// Whatever is not a plain file of bounded size is named for what it is and
// never read, so an endless device or a pipe with no writer cannot hold up
// or swamp the reader.
TEST_F(RegularFileTest, OnlyABoundedPlainFileIsRead) {
  WriteFile(root_ + "/plain", "date,n1\r\n");
  ASSERT_EQ(mkdir((root_ + "/dir").c_str(), 0700), 0);
  ASSERT_EQ(mkfifo((root_ + "/fifo").c_str(), 0600), 0);
  ASSERT_EQ(symlink((root_ + "/plain").c_str(), (root_ + "/link").c_str()), 0);
  WriteFile(root_ + "/sparse", "");
  // Sets the length to 1 << 30 = 1073741824 bytes without writing them, so a huge file costs next
  // to no disk space.
  ASSERT_EQ(truncate((root_ + "/sparse").c_str(), 1 << 30), 0);
  // One byte past the limit of 64, the smallest size that must be refused.
  WriteFile(root_ + "/just_over", std::string(65, 'x'));

  const struct {
    std::string path;
    LinkPolicy links;
    ReadOutcome outcome;
    // The text for kRead, otherwise the error. A missing file has an outcome of its own and leaves
    // the error empty.
    std::string text_or_error;
  } cases[] = {
      {root_ + "/plain", LinkPolicy::kRefuse, ReadOutcome::kRead, "date,n1\r\n"},
      {root_ + "/link", LinkPolicy::kFollow, ReadOutcome::kRead, "date,n1\r\n"},
      {root_ + "/link", LinkPolicy::kRefuse, ReadOutcome::kFailed, "it is a symbolic link"},
      {root_ + "/missing", LinkPolicy::kFollow, ReadOutcome::kMissing, ""},
      {root_ + "/dir", LinkPolicy::kFollow, ReadOutcome::kFailed,
       "it is a directory, not a regular file"},
      {root_ + "/fifo", LinkPolicy::kFollow, ReadOutcome::kFailed,
       "it is a pipe (FIFO), not a regular file"},
      {"/dev/zero", LinkPolicy::kFollow, ReadOutcome::kFailed,
       "it is a device, not a regular file"},
      {root_ + "/sparse", LinkPolicy::kFollow, ReadOutcome::kFailed,
       "it is larger than 64 bytes (1073741824 bytes)"},
      {root_ + "/just_over", LinkPolicy::kFollow, ReadOutcome::kFailed,
       "it is larger than 64 bytes (65 bytes)"},
  };
  // The link is tried under both policies: followed, it yields the text of its target; refused, it
  // fails though the target is readable.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    std::string text, error;
    EXPECT_EQ(ReadRegularFile(c.path, 64, c.links, &text, &error), c.outcome);
    EXPECT_EQ(c.outcome == ReadOutcome::kRead ? text : error, c.text_or_error);
  }
}

}  // namespace
}  // namespace zentavo
