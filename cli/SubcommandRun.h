#pragma once

#include <functional>
#include <ostream>
#include <string>

namespace tolm {

// The exit statuses of the subcommands.
inline constexpr int doneStatus = 0, failedStatus = 1, refusedStatus = 2;

// The status once everything is written: the output flushed, and where it could not be written,
// that said in one line after the command, with status 1.
int writtenStatus(const std::string& command, std::ostream& out, std::ostream& errors, int status);

// Runs a subcommand's work and returns its status: an argument it refuses (UsageError) is named in
// one line after the command, followed by the synopsis, with status 2; an output that could not be
// written is said with status 1.
int runSubcommand(const std::string& command, const std::string& synopsis, std::ostream& out,
                  std::ostream& errors, const std::function<int()>& work);

}  // namespace tolm
