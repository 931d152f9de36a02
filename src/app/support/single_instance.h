#pragma once

namespace zentavo {

// Takes the lock that marks this process as the running copy of the
// program, an exclusive flock on LockPath(), and holds it for the life of
// the process, so a copy that crashed never blocks the next start. False
// only when another process holds it. When the lock file cannot be opened
// at all, a warning goes to standard error and the program runs.
bool AcquireSingleInstanceLock();

}  // namespace zentavo
