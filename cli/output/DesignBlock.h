#pragma once

#include <string>
#include <vector>

#include "cli/output/OutputColumn.h"

namespace tolm {

// The readable text output of a design from its record: a short block, no line wider than 80
// columns, numbers as people write them (a zero before the point, no exponent from 1E-3 to 1E7,
// an inductance in the unit that fits with the nH figure beside it). The structure and its
// inputs, then the classic and the accurate figures each on a line, the classic error and,
// beyond 5 %, what it means; without the final line end.
std::string designBlock(const std::vector<OutputColumn>& columns, const OutputRecord& record);

// The structure and inputs of a design: "Cyl. coil 1: Di = 10 mm, d = 0.5 mm, N = 20".
std::string designHeading(const std::vector<OutputColumn>& columns, const OutputRecord& record);

}  // namespace tolm
