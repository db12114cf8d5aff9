#pragma once

#include <string>

#include "cli/output/OutputColumn.h"

namespace tolm {

// A double as a text line shows it: as the values file writes a number, unless it is beyond the
// single-precision range, where it keeps its own exponent.
std::string wideNumberText(double value);

// A value on a text line: a number as above, a flag as yes or no, words as they are.
std::string valueText(const OutputValue& value);

}  // namespace tolm
