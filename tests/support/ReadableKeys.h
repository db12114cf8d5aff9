#pragma once

#include <string>
#include <string_view>

namespace tolm::testing {

// The keys of a test case as test names show them: printable characters as they are, every
// other code as <n>.
std::string readableKeys(std::string_view keys);

}  // namespace tolm::testing
