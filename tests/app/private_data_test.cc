#include "app/support/private_data.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace zentavo {
namespace {

// A gid that no group has, so that its members are unknown.
constexpr gid_t kSomeGroup = 54321;

struct stat Entry(uid_t owner, mode_t mode, gid_t group = kSomeGroup) {
  struct stat st{};
  st.st_uid = owner;
  st.st_gid = group;
  st.st_mode = mode;
  return st;
}

// Owner and mode against what is said of them, for every kind of entry.
TEST(PrivateData, OnlyAnEntryOfTheUserThatNoOtherCanWriteIsPrivate) {
  const uid_t me = geteuid();
  const uid_t other = me + 1;
  struct Case {
    DataEntry entry;
    uid_t owner;
    mode_t mode;
    const char* fault;  // a part of the fault, or null when there is none
    const char* mend;
  } cases[] = {
      {DataEntry::kDirectory, me, S_IFDIR | 0700, nullptr, nullptr},
      {DataEntry::kDirectory, me, S_IFDIR | 0755, nullptr, nullptr},
      {DataEntry::kDirectory, me, S_IFDIR | 0777, "its group and every other user (mode 0777)",
       "chmod 700 /d"},
      {DataEntry::kDirectory, me, S_IFDIR | 0770, "by its group (mode 0770)", "chmod 700 /d"},
      {DataEntry::kDirectory, me, S_IFDIR | 01703, "by every other user (mode 1703)",
       "chmod 700 /d"},
      {DataEntry::kDirectory, other, S_IFDIR | 0700, "the data directory /d belongs to another user",
       "set XDG_DATA_HOME"},
      {DataEntry::kJournal, me, S_IFREG | 0600, nullptr, nullptr},
      {DataEntry::kJournal, me, S_IFREG | 0644, nullptr, nullptr},
      {DataEntry::kJournal, me, S_IFREG | 0620, "the journal /d can be written by its group",
       "chmod 600 /d"},
      {DataEntry::kJournal, other, S_IFREG | 0600, "the journal /d belongs to another user",
       "mv /d /d.not-mine"},
      {DataEntry::kLock, other, S_IFREG | 0600, "so the lock is unavailable to you", "rm /d"},
      {DataEntry::kLock, me, S_IFREG | 0666, "the lock file /d can be written", "chmod 600 /d"},
      {DataEntry::kSocket, other, S_IFSOCK | 0600, "the raise socket /d belongs to another user",
       "rm /d"},
      {DataEntry::kSocket, me, S_IFSOCK | 0600, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    const PrivacyProblem problem = PrivacyOf(c.entry, "/d", Entry(c.owner, c.mode));
    SCOPED_TRACE(std::to_string(c.owner) + " " + std::to_string(c.mode));
    if (c.fault == nullptr) {
      EXPECT_FALSE(problem.found()) << problem.Text();
      continue;
    }
    EXPECT_NE(problem.fault.find(c.fault), std::string::npos) << problem.fault;
    EXPECT_NE(problem.mend.find(c.mend), std::string::npos) << problem.mend;
  }
}

// A group of the user's own (Debian makes one for each user, with a umask of
// 002) lets nobody else write: what the user made is the user's alone.
TEST(PrivateData, WritableByTheUsersOwnGroupIsStillPrivate) {
  const passwd* user = getpwuid(geteuid());
  ASSERT_NE(user, nullptr);
  const group* own = getgrgid(user->pw_gid);
  if (own == nullptr || std::strcmp(own->gr_name, user->pw_name) != 0 || own->gr_mem[0] != nullptr)
    GTEST_SKIP() << "the user has no group of their own";
  const gid_t own_gid = own->gr_gid;  // the next getgrgid reuses the entry
  ASSERT_EQ(getgrgid(kSomeGroup), nullptr) << "a group has the gid the test takes for none";
  const uid_t me = geteuid();
  EXPECT_FALSE(PrivacyOf(DataEntry::kDirectory, "/d", Entry(me, S_IFDIR | 0775, own_gid)).found());
  EXPECT_FALSE(PrivacyOf(DataEntry::kJournal, "/d", Entry(me, S_IFREG | 0664, own_gid)).found());
  const PrivacyProblem everyone =
      PrivacyOf(DataEntry::kJournal, "/d", Entry(me, S_IFREG | 0666, own_gid));
  EXPECT_NE(everyone.fault.find("by every other user (mode 0666)"), std::string::npos) << everyone.fault;
  // The same mode with a group whose members are unknown is not private.
  EXPECT_TRUE(PrivacyOf(DataEntry::kJournal, "/d", Entry(me, S_IFREG | 0664)).found());
}

}  // namespace
}  // namespace zentavo
