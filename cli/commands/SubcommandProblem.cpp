#include "cli/commands/SubcommandProblem.h"

#include <CLI/CLI.hpp>

namespace tolm {

void noteUnparsedArguments(const CLI::App& subcommand, std::string& problem) {
  const std::vector<std::string> left = subcommand.remaining();
  if (left.empty() || !problem.empty()) return;
  problem =
      left.front() + (left.front().starts_with("-") ? ": unknown option" : ": unexpected argument");
}

}  // namespace tolm
