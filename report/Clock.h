#pragma once

#include <string>

namespace tolm {

struct TimeOfDay {
  int hours = 0, minutes = 0, seconds = 0, hundredths = 0;
};

// The system date and time.
class Clock {
 public:
  virtual ~Clock() = default;
  // "MM-DD-YYYY".
  virtual std::string dateText() = 0;
  virtual TimeOfDay timeOfDay() = 0;
};

}  // namespace tolm
