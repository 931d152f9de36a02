#pragma once

#include <sys/stat.h>

#include <string>

// The data directory and the files the programs keep in it must be this
// user's alone, as ssh and gpg demand of theirs: another user who can write
// there could hold the lock, put a journal of their own in place of the
// user's, or delete it.
namespace zentavo {

enum class DataEntry { kDirectory, kJournal, kLock, kSocket };

// What is wrong with an entry of the data directory, and the command that
// mends it; nothing is wrong while fault is empty.
struct PrivacyProblem {
  std::string fault;  // names the path and its owner or its mode
  std::string mend;

  bool found() const { return !fault.empty(); }
  // Both, in one line.
  std::string Text() const { return fault + "; to mend it: " + mend; }
};

// Whether st (of path, an entry of the given kind) belongs to this
// process's user and can be written by no group and no other user.
PrivacyProblem PrivacyOf(DataEntry entry, const std::string& path, const struct stat& st);

// PrivacyOf the data directory, then of the journal, the lock and the raise
// socket, each as far as it exists: the first problem found. It only looks:
// nothing is made, opened or changed. A symbolic link in a file's place is
// left to the code that opens the file, which never follows one.
PrivacyProblem DataFilesProblem();

// What a program says when it refuses to start over problem: two lines,
// each beginning with "program: ".
std::string RefusalText(const std::string& program, const PrivacyProblem& problem);

}  // namespace zentavo
