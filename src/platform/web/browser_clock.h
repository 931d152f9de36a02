#pragma once

#include <optional>

#include "platform/services.h"

namespace zentavo {

// The browser's local time of day, or a fixed one, so that a page opened
// with a given time draws the same random pick every time.
class BrowserClock : public Clock {
 public:
  BrowserClock() = default;
  explicit BrowserClock(long fixed_hundredths) : fixed_(fixed_hundredths) {}
  long HundredthsOfDay() override;

 private:
  std::optional<long> fixed_;
};

}  // namespace zentavo
