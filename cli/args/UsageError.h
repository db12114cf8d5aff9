#pragma once

#include <stdexcept>
#include <string>

namespace tolm {

// An argument or input line the command cannot take: unknown, malformed or out of range. Its
// message says what was wrong in a few words ("unknown unit: ft"); the caller names the argument
// or line it came from.
class UsageError : public std::runtime_error {
 public:
  // A word the command does not know at all (a structure) is named in one line with a hint, and
  // without the synopsis.
  enum class Usage { Shown, Hinted };

  explicit UsageError(const std::string& what, Usage usage = Usage::Shown)
      : std::runtime_error(what), usage_(usage) {}

  Usage usage() const { return usage_; }

 private:
  Usage usage_;
};

}  // namespace tolm
