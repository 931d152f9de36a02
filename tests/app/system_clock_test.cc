#include "app/support/system_clock.h"

#include <gtest/gtest.h>
#include <time.h>

#include "temp_home.h"

namespace zentavo {
namespace {

// The time of day in zone offset_seconds east of UTC, from the epoch
// seconds alone: the oracle for the local-time conversion.
long HundredthsAt(long offset_seconds) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const long seconds = ((now.tv_sec + offset_seconds) % 86400 + 86400) % 86400;
  return seconds * 100 + now.tv_nsec / 10000000;
}

TEST(SystemClock, HundredthsOfTheLocalTimeOfDay) {
  struct Zone {
    const char* tz;  // POSIX TZ: the offset is written west of UTC
    long east_seconds;
  };
  const Zone zones[] = {{"UTC0", 0}, {"ZTA-3", 3 * 3600}, {"ZTB+9:30", -(9 * 3600 + 1800)}};
  for (const Zone& zone : zones) {
    SCOPED_TRACE(zone.tz);
    app_testing::ScopedEnv tz("TZ", zone.tz);
    tzset();
    SystemClock clock;
    const long before = HundredthsAt(zone.east_seconds);
    const long value = clock.HundredthsOfDay();
    const long after = HundredthsAt(zone.east_seconds);
    EXPECT_GE(value, 0);
    EXPECT_LT(value, 8640000);
    if (after >= before) {  // not across midnight
      EXPECT_GE(value, before);
      EXPECT_LE(value, after);
    }
  }
  tzset();
}

}  // namespace
}  // namespace zentavo
