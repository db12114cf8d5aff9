#pragma once

#include <string>

namespace CLI {
class App;
}

namespace tolm {

// Sets a subcommand's problem from the first argument its parse left over ("--colour: unknown
// option"), unless it has one already; call after parsing.
void noteUnparsedArguments(const CLI::App& subcommand, std::string& problem);

}  // namespace tolm
