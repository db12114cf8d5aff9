#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "structures/ExitStatus.h"

namespace tolm {

// Runs a subcommand's work and returns its status: an argument it refuses (UsageError) is named in
// one line after the command, followed by the synopsis, with status 2; a Failure the work did not
// keep as a design's is named in one line with status 1, as is an output that could not be
// written.
ExitStatus runSubcommand(const std::string& command, const std::string& synopsis, std::ostream& out,
                         std::ostream& errors, const std::function<ExitStatus()>& work);

}  // namespace tolm
