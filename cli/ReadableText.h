#pragma once

#include <string>
#include <vector>

#include "cli/OutputColumn.h"
#include "cli/SolvedTarget.h"

namespace tolm {

// The readable text output: a short block per design, no line wider than 80 columns, numbers as
// people write them (a zero before the point, no exponent from 1E-3 to 1E7, an inductance in the
// unit that fits with the nH figure beside it).

// A design of tolm calc from its record: the structure and its inputs, then the classic and the
// accurate figures each on a line, the classic error and, beyond 5 %, what it means.
std::string designBlock(const std::vector<OutputColumn>& columns, const OutputRecord& record);

// The structure and inputs of a design: "Cyl. coil 1: Di = 10 mm, d = 0.5 mm, N = 20".
std::string designHeading(const std::vector<OutputColumn>& columns, const OutputRecord& record);

// A target of tolm design: the structure, target and known inputs, the solution and each
// practical design with its figures by both methods and its winding.
std::string targetBlock(const SolvedTarget& target);

// The structure, target and known inputs: "Cyl. coil 1 for L = 10 µH (10000 nH): Di = 12 mm".
std::string targetHeading(const SolvedTarget& target);

}  // namespace tolm
