#pragma once

#include <string>
#include <vector>

#include "history/draw_history.h"
#include "history/draw_store.h"
#include "platform/services.h"

// What a program takes from the machine it runs on: the clock, the lock
// that keeps a second copy from writing too, and the storage of the
// journal. A real machine and a browser tab each provide all three.
namespace zentavo {

enum class CopyLockState {
  kHeld,           // this program is the running copy
  kHeldElsewhere,  // another copy runs: this one must not start
  kUnavailable,    // the lock could not be taken or checked; see Problem
  kAwaited,        // asked for; the answer comes later, from the event loop
};

// The lock that marks the one running copy of the program.
class CopyLock {
 public:
  virtual ~CopyLock() = default;
  // Takes the lock where the machine answers at once (a lock file), or
  // asks for it where the answer comes later (a browser): kAwaited.
  virtual CopyLockState Take() = 0;
  // Why the lock is kUnavailable, in words for the user.
  virtual std::string Problem() const = 0;
};

// Where the draws saved in the data entry window are kept between runs.
class JournalStorage : public DrawStore {
 public:
  // Replays what is stored over history, adding a warning for the user's
  // terminal for each line it skips; the storage is never rewritten here.
  virtual void Replay(DrawHistory& history, std::vector<std::string>* warnings) = 0;
  // What the user is told once at start about what Replay found; empty
  // when all went well.
  virtual std::string StartNotice() const = 0;
};

// A program without a lock (a test, a benchmark) runs as the only copy;
// one without a journal keeps its saves in memory.
struct Services {
  Clock& clock;
  CopyLock* lock = nullptr;
  JournalStorage* journal = nullptr;
};

}  // namespace zentavo
