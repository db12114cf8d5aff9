#include "cli/commands/SubcommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>

#include "cli/commands/CalcCommand.h"
#include "cli/commands/DesignCommand.h"

namespace tolm {

std::string refusalOf(const CLI::ParseError& error) {
  // The parser's message starts with the option's name.
  std::string what = error.what();
  const std::string overrideWords = " was given a disallowed flag override";
  if (what.ends_with(overrideWords))
    return "--" + what.substr(0, what.size() - overrideWords.size()) + " takes no value";
  if (const auto colon = what.find(": "); what.starts_with("--") && colon != what.npos)
    return what.substr(0, colon) + " needs a value";
  return what;
}

SubcommandParse::SubcommandParse(CLI::App& program, CalcRequest& calc, DesignRequest& design)
    : calcCommand_(addCalcSubcommand(program, calc)),
      designCommand_(addDesignSubcommand(program, design)),
      calc_(calc),
      design_(design) {}

SubcommandParse::Given SubcommandParse::given() const {
  if (calcCommand_.parsed()) return Given::Calc;
  if (designCommand_.parsed()) return Given::Design;
  return Given::None;
}

bool SubcommandParse::takeRefusal(const std::string& words) {
  switch (given()) {
    case Given::Calc:
      calc_.problem = words;
      return true;
    case Given::Design:
      design_.problem = words;
      return true;
    case Given::None:
      break;
  }
  return false;
}

namespace {

void noteLeftOver(const CLI::App& subcommand, std::string& problem) {
  const std::vector<std::string> left = subcommand.remaining();
  if (left.empty() || !problem.empty()) return;
  problem =
      left.front() + (left.front().starts_with("-") ? ": unknown option" : ": unexpected argument");
}

}  // namespace

void SubcommandParse::noteUnparsedArguments() {
  if (given() == Given::Calc) noteLeftOver(calcCommand_, calc_.problem);
  if (given() == Given::Design) noteLeftOver(designCommand_, design_.problem);
}

ExitStatus runSubcommandLine(std::vector<std::string> words, const InductanceMethods& methods,
                             std::istream& in, std::ostream& out, std::ostream& errors,
                             std::string_view programName, PlotPort* plots) {
  CLI::App program;
  program.set_help_flag();
  CalcRequest calc;
  DesignRequest design;
  SubcommandParse subcommands(program, calc, design);
  std::reverse(words.begin(), words.end());  // the parser takes them last first
  try {
    program.parse(words);
  } catch (const CLI::ParseError& error) {
    subcommands.takeRefusal(refusalOf(error));
  }
  subcommands.noteUnparsedArguments();
  if (subcommands.given() == SubcommandParse::Given::Design)
    return runDesign(design, methods, in, out, errors, programName, plots);
  return runCalc(calc, in, out, errors, programName, plots);
}

}  // namespace tolm
