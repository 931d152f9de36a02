#pragma once

#include <functional>
#include <string>

// A lock that one tab of the browser holds at a time, for the page's
// origin. The browser frees it when the tab closes, reloads or crashes, so
// a lost tab never keeps the next one out.
namespace zentavo {

enum class TabLock {
  kHeld,
  kHeldElsewhere,
  kUnsupported,  // this browser offers no locks to this page
};

// Asks for the lock without waiting for it; the answer comes later, from
// the browser's event loop.
void RequestTabLock(const std::string& name, std::function<void(TabLock)> on_answer);

// Gives up the lock this tab holds, if any.
void ReleaseTabLock();

// Reloads the page as soon as the lock is free, so that it starts afresh
// over what the tab that held it stored.
void ReloadPageWhenTabLockFrees(const std::string& name);

}  // namespace zentavo
