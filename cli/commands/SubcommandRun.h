#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "structures/ExitStatus.h"

namespace tolm {

// The status once everything is written: the output flushed, and where it could not be written,
// that said in one line after the command, with status 1.
ExitStatus writtenStatus(const std::string& command, std::ostream& out, std::ostream& errors,
                         ExitStatus status);

// Runs a subcommand's work and returns its status: an argument it refuses (UsageError) is named in
// one line after the command, followed by the synopsis (or, for a word the command does not
// know at all, by a pointer to its help), with status 2; a Failure the work did not
// keep as a design's is named in one line with status 1, as is an output that could not be
// written.
ExitStatus runSubcommand(const std::string& command, const std::string& synopsis, std::ostream& out,
                         std::ostream& errors, const std::function<ExitStatus()>& work);

}  // namespace tolm
