#pragma once

#include <string>
#include <string_view>

namespace tolm {

// The design subcommand's usage lines, shown after a refused argument.
std::string designSynopsis(std::string_view programName);

// Its whole help: the usage, the structures with the inputs they are solved for, the options
// and examples.
std::string designUsageText(std::string_view programName);

}  // namespace tolm
