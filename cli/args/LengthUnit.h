#pragma once

#include <optional>
#include <string_view>

namespace tolm {

// How a value's number turns into millimetres.
enum class LengthUnit { Micrometre, Millimetre, Centimetre, Metre, Inch, Mil, AwgGauge };

// The unit written after a number, or nothing when it is not one. A metric unit's prefix is
// case-sensitive ("mm", "cm", "m", "um" or "µm"; "MM" is none); the others' names take any case
// ("in", "inch", "inches" or '"', "mil", "AWG").
std::optional<LengthUnit> findLengthUnit(std::string_view name);

// The length in millimetres of an amount in the unit, in double precision. A gauge is the
// American Wire Gauge number, where 0000 is -3; it throws UsageError outside 0000 to 56.
double toMillimetres(double amount, LengthUnit unit);

// The units as a user reads them in a message: "mm, cm, m, in, mil".
inline constexpr std::string_view lengthUnitNames = "mm, cm, m, in, mil";

}  // namespace tolm
