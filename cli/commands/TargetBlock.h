#pragma once

#include <string>

#include "cli/commands/SolvedTarget.h"

namespace tolm {

// A target of tolm design in the readable text output: the structure, target and known inputs,
// the solution and each practical design with its figures by both methods and its winding, within
// 80 columns and with numbers as people write them; without the final line end.
std::string targetBlock(const SolvedTarget& target);

// The structure, target and known inputs: "Cyl. coil 1 for L = 10 µH (10000 nH): Di = 12 mm".
std::string targetHeading(const SolvedTarget& target);

}  // namespace tolm
