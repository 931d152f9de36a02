#include "app/support/private_data.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "app/support/data_paths.h"
#include "app/support/raise_request.h"

namespace zentavo {
namespace {

constexpr mode_t kWritableByOthers = S_IWGRP | S_IWOTH;

const char* NameOf(DataEntry entry) {
  switch (entry) {
    case DataEntry::kDirectory: return "the data directory";
    case DataEntry::kJournal: return "the journal";
    case DataEntry::kLock: return "the lock file";
    case DataEntry::kSocket: return "the raise socket";
  }
  return "";
}

// "name, uid N", or "uid N" for a uid that has no name.
std::string UserText(uid_t uid) {
  const passwd* entry = getpwuid(uid);
  const std::string number = "uid " + std::to_string(uid);
  return entry != nullptr && entry->pw_name != nullptr && entry->pw_name[0] != '\0'
             ? std::string(entry->pw_name) + ", " + number
             : number;
}

std::string ModeText(mode_t mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
  return text;
}

std::string WritersText(mode_t mode) {
  if ((mode & kWritableByOthers) == kWritableByOthers) return "its group and every other user";
  return (mode & S_IWGRP) != 0 ? "its group" : "every other user";
}

// What another user could do through an entry that is not the user's.
std::string ForeignOwnerConsequence(DataEntry entry) {
  switch (entry) {
    case DataEntry::kDirectory: return "who can change or delete the draws kept in it";
    case DataEntry::kJournal: return "so the draws in it are not yours to replay or add to";
    case DataEntry::kLock:
      return "so the lock is unavailable to you, whether or not a copy of the program runs";
    case DataEntry::kSocket: return "so it is no socket of a copy of yours";
  }
  return "";
}

std::string ForeignOwnerMend(DataEntry entry, const std::string& path) {
  switch (entry) {
    case DataEntry::kDirectory:
      return "have its owner or root move it away, or set XDG_DATA_HOME to a directory of your "
             "own";
    case DataEntry::kJournal:
      return "mv " + path + " " + path + ".not-mine, then put a journal of your own in its place";
    case DataEntry::kLock:
    case DataEntry::kSocket: return "rm " + path;
  }
  return "";
}

// Debian gives each user a group of their own and a umask of 002, so that
// what a user makes is writable by that group: nobody else is in it. Such a
// group counts as the user alone, as Debian's ssh counts it: named after the
// user, the user's primary group, and no other member.
bool IsUsersOwnGroup(gid_t gid, uid_t uid) {
  const passwd* user = getpwuid(uid);
  const group* entry = getgrgid(gid);
  if (user == nullptr || entry == nullptr || user->pw_gid != gid) return false;
  if (std::strcmp(entry->gr_name, user->pw_name) != 0) return false;
  for (char* const* member = entry->gr_mem; *member != nullptr; ++member)
    if (std::strcmp(*member, user->pw_name) != 0) return false;
  return true;
}

mode_t WritableByOthers(const struct stat& st) {
  mode_t writable = st.st_mode & kWritableByOthers;
  if ((writable & S_IWGRP) != 0 && IsUsersOwnGroup(st.st_gid, st.st_uid)) writable &= ~S_IWGRP;
  return writable;
}

void CheckIfThere(DataEntry entry, const std::string& path, PrivacyProblem* problem) {
  struct stat st;
  if (problem->found() || lstat(path.c_str(), &st) != 0 || S_ISLNK(st.st_mode)) return;
  *problem = PrivacyOf(entry, path, st);
}

}  // namespace

PrivacyProblem PrivacyOf(DataEntry entry, const std::string& path, const struct stat& st) {
  const std::string what = std::string(NameOf(entry)) + " " + path;
  if (st.st_uid != geteuid()) {
    return {what + " belongs to another user (" + UserText(st.st_uid) + "), not to you (" +
                UserText(geteuid()) + "), " + ForeignOwnerConsequence(entry),
            ForeignOwnerMend(entry, path)};
  }
  if (WritableByOthers(st) != 0) {
    const bool directory = entry == DataEntry::kDirectory;
    return {what + " can be written by " + WritersText(WritableByOthers(st)) + " (mode " +
                ModeText(st.st_mode) + "), so another user could replace or delete " +
                (directory ? "the draws kept in it" : "it"),
            std::string("chmod ") + (directory ? "700 " : "600 ") + path};
  }
  return {};
}

PrivacyProblem DataFilesProblem() {
  PrivacyProblem problem;
  struct stat st;
  // The directory may be a link of the user's own making, to wherever the
  // user keeps it: what counts is the directory it leads to.
  const std::string directory = DataDirectory();
  if (stat(directory.c_str(), &st) == 0) problem = PrivacyOf(DataEntry::kDirectory, directory, st);
  CheckIfThere(DataEntry::kJournal, JournalPath(), &problem);
  CheckIfThere(DataEntry::kLock, LockPath(), &problem);
  CheckIfThere(DataEntry::kSocket, RaiseSocketPath(), &problem);
  return problem;
}

std::string RefusalText(const std::string& program, const PrivacyProblem& problem) {
  return program + ": " + problem.fault + "; nothing was read or changed\n" + program +
         ": to mend it: " + problem.mend + "\n";
}

}  // namespace zentavo
