#pragma once

#include <string_view>

#include "structures/StructureId.h"

namespace tolm::accurate {

// Checks an input of a structure as the accurate methods need it: greater than zero and finite,
// but a spiral's and a stub's spacing, which may be zero. Throws Failure (OutsideModel) in the
// model's words, such as "the former diameter Di must be greater than zero". Every front end checks
// inputs with it; a symbol that is no input of the structure passes.
void checkModelInput(StructureId structure, std::string_view symbol, double value);

}  // namespace tolm::accurate
