#include "cli/commands/OptionChoice.h"

#include <optional>

#include "cli/args/UsageError.h"

namespace tolm {

std::string_view methodOptionName(MethodOption method) {
  switch (method) {
    case MethodOption::Classic:
      return "classic";
    case MethodOption::Accurate:
      return "accurate";
    case MethodOption::Both:
      break;
  }
  return "both";
}

MethodOption readMethodOption(const std::string& name, std::initializer_list<MethodOption> offered,
                              MethodOption byDefault) {
  if (name.empty()) return byDefault;
  std::string names;
  for (const MethodOption& method : offered) {
    if (name == methodOptionName(method)) return method;
    if (!names.empty()) names += &method == offered.end() - 1 ? " or " : ", ";
    names += methodOptionName(method);
  }
  throw UsageError("--method=" + name + ": unknown method (" + names + ")");
}

OutputFormat readOutputFormat(const std::string& name, bool batch) {
  const std::optional<OutputFormat> format =
      findOutputFormat(name.empty() ? (batch ? "csv" : "text") : name);
  const std::string argument = "--format=" + name;
  if (!format) throw UsageError(argument + ": unknown format (text, text-line, json or csv)");
  if (batch && isText(*format))
    throw UsageError(argument + ": a batch reads and writes csv or json");
  return *format;
}

}  // namespace tolm
