/*
 * Returns the fixed time if set, else asks the page afresh.
 */
#include "platform/web/browser_clock.h"

#include "platform/web/page_js.h"

namespace zentavo {

long BrowserClock::HundredthsOfDay() {
  if (fixed_) return *fixed_;
  return zentavo_page_time_of_day();
}

}  // namespace zentavo
