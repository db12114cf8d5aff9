#pragma once

#include <string>
#include <string_view>

namespace tolm {

// Text a message quotes, as it shows it: at most a few dozen bytes, cut at a whole character.
std::string shortened(std::string_view text);

}  // namespace tolm
