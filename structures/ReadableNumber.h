#pragma once

#include <string>

namespace tolm {

// Numbers as people write them: a zero before the point ("0.5"), no exponent from 1E-3 up to
// 1E7, and "2.5e-5" beyond; no trailing zeros.
// Rounded to a number of significant digits, for a computed figure.
std::string readableNumber(double value, int significantDigits);
// The shortest text that reads back to the value, for a value given.
std::string readableNumber(float value);

// A figure a message quotes: the seven significant digits a single-precision value holds.
std::string readableFigure(double value);

// An inductance in the unit that fits it, with the nanohenries beside it when that is another:
// "128.937 nH", "1.60694 µH (1606.94 nH)", "12.3457 mH (1.23457e7 nH)".
std::string readableInductance(double nanohenries, int significantDigits);

}  // namespace tolm
