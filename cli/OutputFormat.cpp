#include "cli/OutputFormat.h"

#include "cli/UsageError.h"

namespace tolm {

bool isText(OutputFormat format) {
  return format == OutputFormat::Text || format == OutputFormat::TextLine;
}

std::optional<OutputFormat> findOutputFormat(std::string_view name) {
  if (name == "text") return OutputFormat::Text;
  if (name == "text-line") return OutputFormat::TextLine;
  if (name == "json") return OutputFormat::Json;
  if (name == "csv") return OutputFormat::Csv;
  return std::nullopt;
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
