#pragma once

#include <istream>
#include <ostream>
#include <string_view>

#include "cli/commands/CalcRequest.h"
#include "cli/plot/PlotPort.h"
#include "structures/ExitStatus.h"

namespace tolm {

// Runs the calc subcommand: its designs go to out, its errors to errors, a batch is read from in.
// Returns the exit status: 0 when every design was computed, 1 when one failed or the plot could
// not be drawn or written, 2 for an argument or input line it could not take. It never reads or
// writes the values file. Plots are drawn with plots (none: they cannot be).
ExitStatus runCalc(const CalcRequest& request, std::istream& in, std::ostream& out,
                   std::ostream& errors, std::string_view programName, PlotPort* plots = nullptr);

}  // namespace tolm
