#pragma once

#include <string>

namespace tolm {

// The text of one of the terminal's string capabilities (standard or extended, such as "sgr0" or
// "Ss"); empty when its terminfo entry lacks it. Needs the curses session to be set up.
std::string capabilityText(const char* name);

}  // namespace tolm
