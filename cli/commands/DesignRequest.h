#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace tolm {

// What the design subcommand was asked, as the command line gave it; runDesign reads and checks
// it.
struct DesignRequest {
  std::vector<std::string> arguments;  // STRUCTURE, then L=TARGET and NAME=VALUE...
  std::string solve;                   // the unknown's symbol; empty: the structure's usual one
  std::string method;                  // empty: accurate
  std::string format;                  // empty: text for designs, csv for a batch
  std::string unit;                    // of lengths given without one; empty: mm
  std::string best;                    // what to make best ("Q"); empty: solve one unknown
  std::string wire;                    // the wires --best chooses from; empty: AWG
  std::string top;                     // how many designs --best gives; empty: 5
  bool batch = false;
  bool help = false;
  // The first argument the parser could not take, with what was wrong; empty when there is none.
  std::string problem;
};

// Adds the design subcommand to the program's command line, to fill the request as it is parsed.
CLI::App& addDesignSubcommand(CLI::App& program, DesignRequest& request);

}  // namespace tolm
