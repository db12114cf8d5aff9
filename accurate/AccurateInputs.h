#pragma once

#include <string_view>

#include "structures/DesignValues.h"
#include "structures/StructureId.h"

namespace tolm::accurate {

// The inputs of one structure in double precision, as the user wrote them; the fields of the
// structure's record that are inputs (lengths in mm, turns).
struct AccurateInputs {
  double l = 0, s = 0, d = 0, Di = 0, Do = 0, N = 0;
};

// The structure's inputs in the record, each stored float taken as the decimal text it stands
// for (decimalValue).
AccurateInputs inputsOf(StructureId structure, const DesignValues& values);

// The input with the field's symbol ("l", "s", "d", "Di", "Do", "N"), or nullptr.
double* inputNamed(AccurateInputs& inputs, std::string_view symbol);

}  // namespace tolm::accurate
