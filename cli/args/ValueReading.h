#pragma once

#include <string_view>

#include "cli/args/InputValue.h"
#include "cli/args/ValueRange.h"

namespace tolm {

// What a field's value measures, which decides the units its text may carry.
enum class ValueKind {
  Length,        // mm (the default), cm, m, in, mil
  WireDiameter,  // a length, or an AWG gauge such as 22awg
  Number,        // no unit: turns, ratios
  Inductance,    // nH (the default), uH or µH, mH
  Frequency,     // Hz (the default), kHz, MHz, GHz
};

// Reads a value as the value prompt reads its number, followed by an optional unit. A plain
// number or millimetres store exactly the single-precision value the prompt would; another unit
// is converted to millimetres in double precision first. Text that is not such a value throws
// UsageError saying what was wrong.
// A length without a unit is in unitless.
InputValue readValue(std::string_view text, ValueKind kind,
                     LengthUnit unitless = LengthUnit::Millimetre);

// A value as above, or a range START:STOP:STEP whose unit, if any, follows STEP and applies to
// all three ("10:20:0.5cm"; gauges count as plain numbers there, 0000 being -3). A frequency's
// START and STOP may carry units of their own ("1MHz:30MHz:500kHz").
ValueRange readValueOrRange(std::string_view text, ValueKind kind,
                            LengthUnit unitless = LengthUnit::Millimetre);

// The unit --unit names for lengths given without one: a length unit other than a gauge. Throws
// UsageError for another.
LengthUnit readUnitless(std::string_view name);

}  // namespace tolm
