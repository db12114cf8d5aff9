#pragma once

#include <istream>
#include <ostream>
#include <string_view>

#include "cli/commands/DesignRequest.h"
#include "cli/plot/PlotPort.h"
#include "design/DesignFigures.h"
#include "structures/ExitStatus.h"

namespace tolm {

// Runs the design subcommand with the two methods: its designs go to out, its errors to errors,
// a batch is read from in. Returns the exit status: 0 when every target was solved, 1 when one
// has no solution, 2 for an argument or input line it could not take. It never reads or writes
// the values file.
ExitStatus runDesign(const DesignRequest& request, const InductanceMethods& methods,
                     std::istream& in, std::ostream& out, std::ostream& errors,
                     std::string_view programName, PlotPort* plots = nullptr);

}  // namespace tolm
