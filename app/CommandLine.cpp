#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <optional>

#include "cli/args/NearestName.h"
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
  program.set_help_flag();  // -h and --help are ours
  program.allow_extras();
  // The first of --help, --version, an empty printer path or an unknown argument decides; an
  // unknown argument is not named until the whole line has been read.
  std::optional<Action> decided;
  const auto decide = [&](Action action) {
    if (!decided && program.remaining_size() == 0) decided = action;
  };
  program.add_flag_callback("-h,--help", [&] { decide(Action::ShowHelp); })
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
    const std::string word = program.remaining().front();
    if (word.starts_with("-")) {
      line.error = "unknown argument: " + word;
    } else {
      // A word in the place of a command is taken for a mistyped one.
      line.error = "unknown command '" + word + "'";
      const auto meant = nearestName(word, {"calc", "design"});
      line.error += meant ? "; did you mean '" + *meant + "'?" : ".";
      line.usageAfterError = false;
    }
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
  return "Usage: " + name + " [--printer=PATH] [--accurate] [-h|--help] [--version]\n" + "       " +
         name + " calc STRUCTURE NAME=VALUE... [OPTION...]\n" + "       " + name +
         " design STRUCTURE L=TARGET NAME=VALUE... [OPTION...]\n" +
         "A full-screen calculator for the inductance of wire structures.\n"
         "\n"
         "  --printer=PATH        send the printed report to PATH instead of " +
         std::string(defaultPrinter) +
         "\n"
         "  --printer=cups        send it to the default CUPS destination\n"
         "  --printer=cups:QUEUE  send it to the CUPS queue (printer or class) QUEUE\n"
         "  --accurate            show the accurate inductance and the classic error below\n"
         "                        the panels after each calculation\n"
         "  -h, --help            show this help and exit\n"
         "  --version             show the version and exit\n"
         "\n"
         "Commands:\n"
         "  calc                  compute designs without the screen\n"
         "  design                solve for a target inductance\n"
         "'" +
         name + " calc --help' and '" + name +
         " design --help' tell more.\n"
         "\n"
         "The values are kept in tolm1.dat in the current directory.\n";
}

}  // namespace tolm
