#pragma once

#include <string>
#include <vector>

#include "cli/plot/PlotRequest.h"

namespace CLI {
class App;
}

namespace tolm {

// What the calc subcommand was asked, as the command line gave it; runCalc reads and checks it.
struct CalcRequest {
  std::vector<std::string> arguments;  // STRUCTURE, then NAME=VALUE...
  std::string format;                  // empty: the default, text for designs and csv for a batch
  std::string method;                  // empty: the default, both
  std::string unit;                    // of lengths given without one; empty: mm
  PlotOptions plot;
  bool batch = false;
  bool help = false;
  // The first argument the parser could not take, with what was wrong ("--colour: unknown
  // option"); empty when there is none.
  std::string problem;
};

// Adds the calc subcommand to the program's command line, to fill the request as it is parsed.
CLI::App& addCalcSubcommand(CLI::App& program, CalcRequest& request);

}  // namespace tolm
