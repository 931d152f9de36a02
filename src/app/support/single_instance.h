#pragma once

#include <string>

namespace zentavo {

enum class InstanceLockStatus {
  kAcquired,           // this process is the running copy
  kHeldByAnotherCopy,  // another process holds the lock
  kUnavailable,        // the lock could not be taken at all; see error
};

struct InstanceLock {
  InstanceLockStatus status = InstanceLockStatus::kUnavailable;
  std::string error;  // why, for kUnavailable; empty otherwise
};

// Takes the lock that marks this process as the running copy of the
// program: an exclusive flock on LockPath(), beside the journal, held for
// the life of the process, so a copy that crashed never blocks the next
// start. Asking again in the same process gives the first answer.
InstanceLock AcquireSingleInstanceLock();

// Empty while this process holds the lock on the very file that now sits
// at the lock's path; otherwise why it does not (never taken, or the file
// deleted or replaced since), in words for the user. Saves are refused
// while it is not empty: another copy could be writing too.
std::string SingleInstanceLockProblem();

}  // namespace zentavo
