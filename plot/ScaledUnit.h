#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolm {

// A unit with the prefix that keeps a curve's numbers readable: values are divided by divisor.
struct ScaledUnit {
  std::string unit;
  double divisor = 1;
};

// The prefixed unit for values given in unit ("nH", "Hz", "ohm", "pF", "MHz") whose largest
// magnitude is largest: the largest prefix that leaves it at 1 or more, so 2500 nH is 2.5 µH.
// Lengths stay in millimetres, as they are entered; a unit of no family is kept as it is.
ScaledUnit scaleUnit(std::string_view unit, double largest);

// How many of unit's family's base unit one of it is ("MHz": 1E6 Hz); none for a unit of no
// family.
std::optional<double> unitSize(std::string_view unit);

// An axis label: the quantity and its unit, "L / µH"; the quantity alone when it has no unit.
std::string axisLabel(std::string_view quantity, std::string_view unit);

}  // namespace tolm
