#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <optional>

#include "cli/commands/SubcommandLine.h"

namespace tolm {
namespace {

constexpr std::string_view printerPathNeeded =
    "--printer needs a path, as in --printer=/dev/usb/lp0";

// The parser's words for an option it could not take, in ours.
std::string programRefusalOf(const CLI::ParseError& error) {
  if (std::string_view(error.what()).starts_with("--printer"))
    return std::string(printerPathNeeded);
  return refusalOf(error);
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string_view>& arguments,
                             std::string_view defaultPrinter) {
  using Action = CommandLine::Action;
  CommandLine line;
  line.printerPath = defaultPrinter;

  CLI::App program;
  program.set_help_flag();  // --help is ours, and -h is no option
  program.allow_extras();
  // The first of --help, --version, an empty printer path or an unknown argument decides; an
  // unknown argument is not named until the whole line has been read.
  std::optional<Action> decided;
  const auto decide = [&](Action action) {
    if (!decided && program.remaining_size() == 0) decided = action;
  };
  program.add_flag_callback("--help", [&] { decide(Action::ShowHelp); })
      ->trigger_on_parse()
      ->disable_flag_override();
  program.add_flag_callback("--version", [&] { decide(Action::ShowVersion); })
      ->trigger_on_parse()
      ->disable_flag_override();
  program
      .add_option_function<std::string>("--printer",
                                        [&](const std::string& path) {
                                          if (path.empty()) {
                                            if (!decided) line.error = printerPathNeeded;
                                            decide(Action::Refuse);
                                          } else {
                                            line.printerPath = path;
                                          }
                                        })
      ->trigger_on_parse();
  program.add_flag("--accurate", line.accurateLine)->disable_flag_override();
  SubcommandParse subcommands(program, line.calc, line.design);

  std::vector<std::string> words(arguments.begin(), arguments.end());
  std::reverse(words.begin(), words.end());  // the parser takes them last first
  try {
    program.parse(words);
  } catch (const CLI::ParseError& error) {
    const std::string words = programRefusalOf(error);
    if (!subcommands.takeRefusal(words) && !decided && program.remaining_size() == 0) {
      decided = Action::Refuse;
      line.error = words;
    }
  }
  if (!decided && program.remaining_size() > 0) {
    decided = Action::Refuse;
    line.error = "unknown argument: " + program.remaining().front();
  }
  if (subcommands.given() != SubcommandParse::Given::None && !decided) {
    subcommands.noteUnparsedArguments();
    line.action =
        subcommands.given() == SubcommandParse::Given::Calc ? Action::RunCalc : Action::RunDesign;
    return line;
  }
  line.action = decided.value_or(Action::RunCalculator);
  return line;
}

std::string usageText(std::string_view programName, std::string_view defaultPrinter) {
  const std::string name(programName);
  return "Usage: " + name + " [--printer=PATH]\n" + "       " + name +
         " calc STRUCTURE NAME=VALUE... [--format=FORMAT]\n" + "       " + name +
         " design STRUCTURE L=TARGET NAME=VALUE... [--solve=NAME] [--method=METHOD]\n" +
         "A full-screen calculator for the inductance of wire structures.\n"
         "\n"
         "  --printer=PATH        send the printed report to PATH instead of " +
         std::string(defaultPrinter) +
         "\n"
         "  --printer=cups        send it to the default CUPS destination\n"
         "  --printer=cups:QUEUE  send it to the CUPS queue (printer or class) QUEUE\n"
         "  --accurate            show the accurate inductance and the classic error below\n"
         "                        the panels after each calculation\n"
         "  --help                show this help and exit\n"
         "  --version             show the version and exit\n"
         "\n"
         "Commands:\n"
         "  calc                  compute designs without the screen (" +
         name +
         " calc --help tells more)\n"
         "  design          solve for a target inductance (" +
         name +
         " design --help tells more)\n"
         "\n"
         "The values are kept in tolm1.dat in the current directory.\n";
}

}  // namespace tolm
