#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "structures/StructureId.h"

namespace tolm {

// The structure a command names: "wire" to "coil2", or its panel digit 1 to 6. Throws UsageError
// for another name.
StructureId readStructure(std::string_view name);

// The structure a command's first argument names. Throws UsageError when there is none, or
// naming the argument.
StructureId readStructureArgument(const std::vector<std::string>& arguments);

// The names a user may give, as a message lists them: "wire, stub, ..., coil2 or 1 to 6".
std::string structureNames();

}  // namespace tolm
