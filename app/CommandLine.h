#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/commands/CalcRequest.h"
#include "cli/commands/DesignRequest.h"

namespace tolm {

struct CommandLine {
  enum class Action { RunCalculator, ShowHelp, ShowVersion, Refuse, RunCalc, RunDesign };
  Action action = Action::RunCalculator;
  std::string printerPath;  // where the report goes
  std::string error;        // for Refuse: the one-line reason
  // False for a mistyped command: the reason, with the command meant, is followed by a pointer to
  // --help instead of the usage.
  bool usageAfterError = true;
  CalcRequest calc;      // for RunCalc, its problems included
  DesignRequest design;  // for RunDesign, its problems included
  // --accurate: a line below the panels gives the accurate inductance after each calculation.
  bool accurateLine = false;
};

// Reads the program's arguments (without the program name) in order: the first --help,
// --version or unknown argument decides; otherwise the last --printer PATH counts, and without
// one the report goes to defaultPrinter. The calc and design subcommands take every argument after
// them.
CommandLine parseCommandLine(const std::vector<std::string_view>& arguments,
                             std::string_view defaultPrinter);

// The usage text for --help and after a refused argument.
std::string usageText(std::string_view programName, std::string_view defaultPrinter);

}  // namespace tolm
