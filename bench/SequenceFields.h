#pragma once

#include <string_view>
#include <vector>

namespace tolm::bench {

// The parts of a text between separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);
// A decimal number, or the fallback for an empty or malformed one.
int readNumber(std::string_view text, int fallback);

}  // namespace tolm::bench
