#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands/CalcRequest.h"
#include "cli/commands/DesignRequest.h"
#include "cli/plot/PlotPort.h"
#include "design/DesignFigures.h"
#include "structures/ExitStatus.h"

namespace CLI {
class App;
class ParseError;
}  // namespace CLI

namespace tolm {

// The parser's words for an option it could not take, in ours: "--format needs a value",
// "--batch takes no value"; others as the parser gave them.
std::string refusalOf(const CLI::ParseError& error);

// The calc and design subcommands on a program's command line, filling their requests as it is
// parsed.
class SubcommandParse {
 public:
  enum class Given { None, Calc, Design };

  SubcommandParse(CLI::App& program, CalcRequest& calc, DesignRequest& design);

  // The subcommand the parse reached, if any.
  Given given() const;
  // A refusal of the parser within a subcommand becomes its problem; false when there is none.
  bool takeRefusal(const std::string& words);
  // After the parse: the first argument the subcommand left over becomes its problem, unless it
  // has one already.
  void noteUnparsedArguments();

 private:
  CLI::App& calcCommand_;
  CLI::App& designCommand_;
  CalcRequest& calc_;
  DesignRequest& design_;
};

// Parses the words after the program's name, the first of them calc or design, as the program's
// command line does, and runs the subcommand with the methods (and calc's plots with plots);
// returns its exit status.
ExitStatus runSubcommandLine(std::vector<std::string> words, const InductanceMethods& methods,
                             std::istream& in, std::ostream& out, std::ostream& errors,
                             std::string_view programName, PlotPort* plots = nullptr);

}  // namespace tolm
