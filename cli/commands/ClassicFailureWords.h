#pragma once

#include <string>

#include "accurate/AccurateInputs.h"
#include "structures/Failure.h"
#include "structures/StructureId.h"

namespace tolm {

// A classic calculation's failure in words for a user: where an input is one no method takes, the
// input and what it must be ("the wire length l must be greater than zero"), as the accurate
// methods check it; else what the formula could not do.
std::string classicFailureWords(StructureId structure, const accurate::AccurateInputs& inputs,
                                const Failure& failure);

}  // namespace tolm
