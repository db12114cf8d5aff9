#pragma once

#include <string>
#include <string_view>

namespace tolm {

// The calc subcommand's usage lines, shown after a refused argument.
std::string calcSynopsis(std::string_view programName);

// Its whole help: the usage, the structures and their fields, the options and an example for each
// structure.
std::string calcUsageText(std::string_view programName);

}  // namespace tolm
