#pragma once

#include <variant>

#include "cli/args/FrequencyUnit.h"
#include "cli/args/InductanceUnit.h"
#include "cli/args/LengthUnit.h"

namespace tolm {

// The unit a value was written in: a length's, an inductance's or a frequency's.
using FieldUnit = std::variant<LengthUnit, InductanceUnit, FrequencyUnit>;

// The amount in the field's own unit, millimetres, nanohenries or hertz, in double precision.
inline double toFieldUnits(double amount, const FieldUnit& unit) {
  if (const auto* length = std::get_if<LengthUnit>(&unit)) return toMillimetres(amount, *length);
  if (const auto* frequency = std::get_if<FrequencyUnit>(&unit)) return toHertz(amount, *frequency);
  return toNanohenries(amount, std::get<InductanceUnit>(unit));
}

// Millimetres, nanohenries and hertz are stored as the value prompt stores a number.
inline bool isFieldsOwnUnit(const FieldUnit& unit) {
  return unit == FieldUnit{LengthUnit::Millimetre} ||
         unit == FieldUnit{InductanceUnit::Nanohenry} || unit == FieldUnit{FrequencyUnit::Hertz};
}

}  // namespace tolm
