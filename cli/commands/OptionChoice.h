#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "cli/output/OutputFormat.h"

namespace tolm {

// Which calculations a subcommand runs: the screen's classic formula, the accurate methods, or
// both side by side with the classic formula's error.
enum class MethodOption { Classic, Accurate, Both };

inline bool computesClassic(MethodOption method) {
  return method != MethodOption::Accurate;
}
inline bool computesAccurate(MethodOption method) {
  return method != MethodOption::Classic;
}

// The option's name: "classic", "accurate" or "both".
std::string_view methodOptionName(MethodOption method);

// The method --method=NAME asks for among those a subcommand offers (a refusal lists them in
// this order); without a name, its default. Throws UsageError naming the option.
MethodOption readMethodOption(const std::string& name, std::initializer_list<MethodOption> offered,
                              MethodOption byDefault);

// The format --format=NAME asks for; without one, text, or csv for a batch, which is read and
// written as csv or json. Throws UsageError naming the option.
OutputFormat readOutputFormat(const std::string& name, bool batch);

}  // namespace tolm
