#include "cli/output/OutputFormat.h"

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

}  // namespace tolm
