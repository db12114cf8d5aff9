#pragma once

#include <ostream>
#include <string>

#include "cli/plot/PlotPort.h"
#include "cli/plot/PlotRequest.h"
#include "plot/Chart.h"

namespace tolm {

// Draws the chart as the request asks and writes it to its file, or to out for "-". A plot that
// cannot be drawn or written is said on errors in one line after the command and the option;
// returns whether it was written.
bool writePlot(const Chart& chart, const PlotRequest& request, PlotPort& port, std::ostream& out,
               std::ostream& errors, const std::string& command);

}  // namespace tolm
