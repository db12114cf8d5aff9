#include "cli/commands/CalcRequest.h"

#include <CLI/CLI.hpp>

namespace tolm {

CLI::App& addCalcSubcommand(CLI::App& program, CalcRequest& request) {
  CLI::App& calc = *program.add_subcommand("calc", "compute designs without the screen");
  // Arguments it does not know are named by runCalc, in its own words, before its usage.
  calc.allow_extras();
  calc.add_option("arguments", request.arguments);
  calc.add_option("--format", request.format)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  calc.add_option("--method", request.method)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  calc.add_option("--unit", request.unit)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  addPlotOptions(calc, request.plot);
  calc.add_flag("--batch", request.batch)->disable_flag_override();
  calc.add_flag("-h,--help", request.help)->disable_flag_override();
  return calc;
}

}  // namespace tolm
