#include "app/support/system_clock.h"

#include <time.h>

namespace zentavo {

long SystemClock::HundredthsOfDay() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  // A leap second shows as :60; kept inside the day's range.
  const long seconds = local.tm_sec > 59 ? 59 : local.tm_sec;
  return ((local.tm_hour * 60L + local.tm_min) * 60L + seconds) * 100L + now.tv_nsec / 10000000L;
}

}  // namespace zentavo
