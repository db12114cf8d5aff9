#pragma once

#include <cstddef>
#include <optional>

#include "cli/args/FieldUnit.h"
#include "cli/args/InputValue.h"

namespace tolm {

// The most designs one command computes.
inline constexpr std::size_t maxDesigns = 1'000'000;

// The values of one field in a sweep: START, START + STEP, ... up to STOP, which is included when
// it falls on a step within rounding; or one value.
class ValueRange {
 public:
  explicit ValueRange(InputValue value) : single_(value) {}
  // Amounts in the unit (none: the field's own). Throws UsageError for a step of 0 or away from
  // STOP, more than maxDesigns values, or ends that do not fit a field.
  ValueRange(double start, double stop, double step, std::optional<FieldUnit> unit);

  std::size_t count() const { return count_; }
  // Value i, as stored in the field and as written.
  InputValue at(std::size_t i) const;

 private:
  InputValue single_;
  std::size_t count_ = 1;
  bool stepped_ = false;
  double start_ = 0, step_ = 0, last_ = 0;
  std::optional<FieldUnit> unit_;
};

}  // namespace tolm
