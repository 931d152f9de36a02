#pragma once

// What the system needs of the machine, provided by each backend, so that
// the system itself never reads the clock or a file directly.
namespace zentavo {

class Clock {
 public:
  virtual ~Clock() = default;
  // The time of day in hundredths of a second since midnight.
  virtual long HundredthsOfDay() = 0;
};

}  // namespace zentavo
