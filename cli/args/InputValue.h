#pragma once

namespace tolm {

// A value of an input as the command line or a batch gave it: stored as the prompt stores it
// (single precision, for the classic calculations) and as written, the decimal text (converted to
// the field's unit) read in double precision, for the accurate methods.
struct InputValue {
  float stored = 0;
  double written = 0;
  bool given = true;  // false for an optional input the design was not given
};

}  // namespace tolm
