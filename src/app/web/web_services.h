#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/web/local_storage_journal.h"
#include "platform/web/tab_lock.h"
#include "shell/program_services.h"

namespace zentavo {

// The lock one tab of the page's origin holds at a time.
class TabCopyLock : public CopyLock {
 public:
  explicit TabCopyLock(std::function<void(TabLock)> on_answer) : on_answer_(std::move(on_answer)) {}

  // Asks the browser, which answers to on_answer from its event loop, after
  // the start has run to its end.
  CopyLockState Take() override;
  // Take never answers kUnavailable: a browser without locks says so to
  // on_answer.
  std::string Problem() const override { return {}; }

  void Release();
  // Reloads the page as soon as the tab holding the lock lets it go.
  void ReloadPageWhenFree();

 private:
  std::function<void(TabLock)> on_answer_;
};

// The services of a browser tab: the clock given, the tab lock, and the
// journal in the page's localStorage.
class WebServices {
 public:
  WebServices(std::unique_ptr<Clock> clock, std::function<void(TabLock)> on_lock_answer);
  WebServices(const WebServices&) = delete;
  WebServices& operator=(const WebServices&) = delete;

  Services& services() { return services_; }
  TabCopyLock& lock() { return lock_; }
  LocalStorageJournal& journal() { return journal_; }

 private:
  std::unique_ptr<Clock> clock_;
  TabCopyLock lock_;
  LocalStorageJournal journal_;
  Services services_;
};

}  // namespace zentavo
