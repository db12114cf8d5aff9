#pragma once

namespace tolm {

// The value a single-precision number stands for as the user wrote it: its shortest decimal text
// that reads back to the same float, read as a double (0.05f, 0.0500000007..., gives 0.05).
double decimalValue(float value);

}  // namespace tolm
