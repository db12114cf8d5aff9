#pragma once

#include <string>

#include "report/Clock.h"

namespace tolm::testing {

// A clock that shows what the test sets, and counts how often it was read.
class FakeClock : public Clock {
 public:
  std::string dateText() override {
    ++dateReads;
    return date;
  }
  TimeOfDay timeOfDay() override {
    ++timeReads;
    return time;
  }

  std::string date = "05-01-2024";
  TimeOfDay time{14, 3, 27, 0};
  int dateReads = 0;
  int timeReads = 0;
};

}  // namespace tolm::testing
