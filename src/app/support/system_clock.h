#pragma once

#include "platform/services.h"

namespace zentavo {

// The machine's clock in its local time zone.
class SystemClock : public Clock {
 public:
  long HundredthsOfDay() override;
};

}  // namespace zentavo
