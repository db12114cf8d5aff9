#include "cli/args/ValueRange.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cli/args/UsageError.h"
#include "formulas/SinglePrecision.h"
#include "structures/Failure.h"

namespace tolm {
namespace {

InputValue storeAmount(double amount, const std::optional<FieldUnit>& unit) {
  const double value = unit ? toFieldUnits(amount, *unit) : amount;
  try {
    return {storeSingle(value), value};
  } catch (const Failure&) {
    throw UsageError("too large");
  }
}

}  // namespace

ValueRange::ValueRange(double start, double stop, double step, std::optional<FieldUnit> unit)
    : stepped_(true), start_(start), step_(step), unit_(unit) {
  if (step == 0) throw UsageError("the step of a range cannot be 0");
  const double steps = (stop - start) / step;
  if (!(steps > -1e-9)) throw UsageError("the step goes away from STOP");
  if (steps >= static_cast<double>(maxDesigns))
    throw UsageError("more than " + std::to_string(maxDesigns) + " values in a range");
  // STOP counts when it lies within rounding of a step.
  const double tolerance = 1e-9 * std::max(1.0, steps);
  const double whole = std::floor(steps + tolerance);
  count_ = static_cast<std::size_t>(whole) + 1;
  last_ = std::fabs(steps - std::round(steps)) <= tolerance ? stop : start + whole * step;
  storeAmount(start_, unit_);
  storeAmount(last_, unit_);
}

InputValue ValueRange::at(std::size_t i) const {
  if (!stepped_) return single_;
  if (i + 1 == count_) return storeAmount(last_, unit_);
  return storeAmount(start_ + static_cast<double>(i) * step_, unit_);
}

}  // namespace tolm
