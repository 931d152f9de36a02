/*
 * Takes the running copy's lock on request, and joins clock, lock and journal into one set of
 * services.
 */
#include "app/support/native_services.h"

#include <utility>

#include "app/support/single_instance.h"

namespace zentavo {

CopyLockState FileCopyLock::Take() {
  const InstanceLock lock = AcquireSingleInstanceLock();
  problem_ = lock.error;
  switch (lock.status) {
    case InstanceLockStatus::kAcquired: return CopyLockState::kHeld;
    case InstanceLockStatus::kHeldByAnotherCopy: return CopyLockState::kHeldElsewhere;
    case InstanceLockStatus::kUnavailable: break;
  }
  return CopyLockState::kUnavailable;
}

// services_ refers to the other members, so they have to be declared, and thus built, before it.
NativeServices::NativeServices(std::unique_ptr<Clock> clock)
    : clock_(std::move(clock)), services_{*clock_, &lock_, &journal_} {
  journal_.RequireInstanceLock();
}

}  // namespace zentavo
