#pragma once

#include <string>

#include "report/Clock.h"

namespace tolm::testing {

// A clock that shows what the test sets.
class FakeClock : public Clock {
 public:
  std::string dateText() override { return date; }
  TimeOfDay timeOfDay() override { return time; }

  std::string date = "05-01-2024";
  TimeOfDay time{14, 3, 27, 0};
};

}  // namespace tolm::testing
