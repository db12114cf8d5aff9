#include "cli/commands/DesignRequest.h"

#include <CLI/CLI.hpp>

namespace tolm {

CLI::App& addDesignSubcommand(CLI::App& program, DesignRequest& request) {
  CLI::App& design =
      *program.add_subcommand("design", "find the dimension that gives a target inductance");
  // Arguments it does not know are named by runDesign, in its own words, before its usage.
  design.allow_extras();
  design.add_option("arguments", request.arguments);
  for (auto [name, value] :
       {std::pair{"--solve", &request.solve}, std::pair{"--method", &request.method},
        std::pair{"--format", &request.format}, std::pair{"--unit", &request.unit},
        std::pair{"--best", &request.best}, std::pair{"--wire", &request.wire},
        std::pair{"--top", &request.top}})
    design.add_option(name, *value)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  design.add_flag("--batch", request.batch)->disable_flag_override();
  design.add_flag("-h,--help", request.help)->disable_flag_override();
  return design;
}

}  // namespace tolm
