#pragma once

#include <string>

#include "cli/commands/SolvedTarget.h"

namespace tolm {

// A target's line: "Cyl. coil 1: L = 10000 nH (10 µH), Di = 12 mm, d = 0.8 mm -> N = 23.41234
// by the accurate method", or "-> no solution: " and the reason. Every number as the values file
// writes it.
std::string targetLine(const SolvedTarget& target);

// A line for each practical design, indented, each ended by a line feed: "  N = 23: L = ... nH
// accurate, ... nH classic, -2.1 % from the target; wire 904.3 mm, winding 18.4 mm long, 1 layer,
// 13.6 mm outer diameter".
std::string designLines(const SolvedTarget& target);

}  // namespace tolm
