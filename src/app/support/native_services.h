#pragma once

#include <memory>
#include <string>

#include "app/support/file_journal.h"
#include "app/support/system_clock.h"
#include "shell/program_services.h"

namespace zentavo {

// The lock file beside the journal (single_instance.h).
class FileCopyLock : public CopyLock {
 public:
  CopyLockState Take() override;
  std::string Problem() const override { return problem_; }

 private:
  std::string problem_;
};

// The services of a real machine: its clock (or the one given), the lock
// file, and the journal file, which refuses saves while the lock is not
// held.
class NativeServices {
 public:
  explicit NativeServices(std::unique_ptr<Clock> clock = std::make_unique<SystemClock>());
  NativeServices(const NativeServices&) = delete;
  NativeServices& operator=(const NativeServices&) = delete;

  Services& services() { return services_; }
  FileJournal& journal() { return journal_; }

 private:
  std::unique_ptr<Clock> clock_;
  FileCopyLock lock_;
  FileJournal journal_;
  Services services_;
};

}  // namespace zentavo
