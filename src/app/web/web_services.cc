/*
 * Joins a browser tab's clock, lock and journal into one Services, the lock being answered later
 * through a callback.
 */
#include "app/web/web_services.h"

#include <utility>

namespace zentavo {
namespace {

constexpr char kLockName[] = "zentavo";
constexpr char kJournalKey[] = "zentavo/draws.journal";

}  // namespace

CopyLockState TabCopyLock::Take() {
  RequestTabLock(kLockName, on_answer_);
  return CopyLockState::kAwaited;
}

void TabCopyLock::Release() { ReleaseTabLock(); }

void TabCopyLock::ReloadPageWhenFree() { ReloadPageWhenTabLockFrees(kLockName); }

// services_ dereferences clock_ while it is built, so it must stay declared after it.
WebServices::WebServices(std::unique_ptr<Clock> clock, std::function<void(TabLock)> on_lock_answer)
    : clock_(std::move(clock)),
      lock_(std::move(on_lock_answer)),
      journal_(kJournalKey),
      services_{*clock_, &lock_, &journal_} {}

}  // namespace zentavo
