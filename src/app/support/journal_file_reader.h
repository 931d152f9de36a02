#pragma once

#include <cstdint>
#include <string>

#include "app/support/file_descriptor.h"

namespace zentavo {

// A real journal stays far below this: the header, 32767 appends and a
// hundred thousand corrections of about 40 bytes each come to 5.4 MB.
// Anything larger is no journal of ours, and is refused unread.
inline constexpr int64_t kMaxJournalBytes = 16 * 1024 * 1024;

// Why a journal of bytes cannot be written: a start would refuse it.
std::string JournalTooLarge(int64_t bytes);

// The journal's path as the start finds it: the one reading of it that the
// program, its command-line tools and `zentavo-cli journal` all share.
struct JournalFileRead {
  enum class State {
    kAbsent,   // no file: the built-in history alone
    kRead,     // text holds the whole file
    kRefused,  // problem says why; nothing of it is replayed
  };
  State state = State::kAbsent;
  std::string text;
  std::string problem;
  // The file read, kept open so that the file can be told apart from any
  // other that takes its name later.
  FileDescriptor file;
};

// Never follows a symbolic link, never waits on a pipe or a device, never
// reads more than kMaxJournalBytes, and refuses a file that is not the
// user's alone (private_data.h).
JournalFileRead ReadJournalFile(const std::string& path);

}  // namespace zentavo
