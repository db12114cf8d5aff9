#pragma once

#include <vector>

#include "cli/args/ArgumentSweep.h"
#include "cli/output/OutputColumn.h"
#include "cli/plot/PlotRequest.h"
#include "cli/plot/SweepChart.h"

namespace tolm {

// The chart of a sweep of designs written in the columns given: over the last swept input, with
// a curve for each value of the first when there are two. Throws UsageError when no input or more
// than two are swept, or for a figure the output does not have.
SweepChart sweepChartOf(const ArgumentSweep& sweep, const std::vector<OutputColumn>& columns,
                        const PlotRequest& request);

}  // namespace tolm
