#pragma once

#include "platform/services.h"

namespace zentavo::cli {

// A clock that always tells the same time, so that a render given --clock
// draws the same random pick every time.
class FixedClock : public Clock {
 public:
  explicit FixedClock(long hundredths) : hundredths_(hundredths) {}
  long HundredthsOfDay() override { return hundredths_; }

 private:
  long hundredths_;
};

}  // namespace zentavo::cli
