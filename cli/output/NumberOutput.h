#pragma once

#include <string>

namespace tolm {

// Appends the shortest text that reads back to the same value: "1634.383", "20", "1e-05".
void appendShortest(std::string& out, float value);
void appendShortest(std::string& out, double value);

// The double nearest to the value's shortest text, which a JSON writer prints as that text
// ("1634.383", not the float's exact "1634.3829345703125").
double jsonNumber(float value);

}  // namespace tolm
