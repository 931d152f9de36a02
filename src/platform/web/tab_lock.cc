/*
 * Carries the answer to a lock request across the C boundary: the callback is moved to the heap,
 * travels through the page as a plain pointer, and comes back to zentavo_web_tab_lock with a
 * number for the answer.
 */
#include "platform/web/tab_lock.h"

#include <emscripten/emscripten.h>

#include <memory>

#include "platform/web/page_js.h"

namespace zentavo {
namespace {

using Answer = std::function<void(TabLock)>;

}  // namespace

void RequestTabLock(const std::string& name, std::function<void(TabLock)> on_answer) {
  // The page answers exactly once; zentavo_web_tab_lock takes it back.
  zentavo_tab_lock_request(name.c_str(), new Answer(std::move(on_answer)));
}

void ReleaseTabLock() { zentavo_tab_lock_release(); }

void ReloadPageWhenTabLockFrees(const std::string& name) {
  zentavo_page_reload_when_free(name.c_str());
}

}  // namespace zentavo

extern "C" EMSCRIPTEN_KEEPALIVE void zentavo_web_tab_lock(void* callback, int answer) {
  using zentavo::TabLock;
  // Frees the callback once the call below returns, so the pointer is good for one answer.
  std::unique_ptr<zentavo::Answer> on_answer(static_cast<zentavo::Answer*>(callback));
  (*on_answer)(answer == 1   ? TabLock::kHeld
               : answer == 0 ? TabLock::kHeldElsewhere
                             : TabLock::kUnsupported);
}
