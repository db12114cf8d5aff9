#pragma once

#include <stdexcept>
#include <string>

namespace tolm {

// An argument or input line the command cannot take: unknown, malformed or out of range. Its
// message says what was wrong in a few words ("unknown unit: ft"); the caller names the argument
// or line it came from.
class UsageError : public std::runtime_error {
 public:
  explicit UsageError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace tolm
