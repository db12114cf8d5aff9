#pragma once

#include <string>
#include <vector>

#include "cli/commands/BestQTarget.h"
#include "plot/Chart.h"

namespace tolm {

// The chart of a target's best design with each wire: its Q against the wire's diameter, a gap
// at each wire of the request with no design. The title is the structure's name and the
// arguments as given ("L=10uH, f=10MHz, Do_max=40mm").
Chart bestQChart(const BestQTarget& target, const std::string& structureName,
                 const std::vector<std::string>& arguments);

}  // namespace tolm
