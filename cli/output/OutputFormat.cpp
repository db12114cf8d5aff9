#include "cli/output/OutputFormat.h"

namespace tolm {

std::optional<OutputFormat> findOutputFormat(std::string_view name) {
  if (name == "text") return OutputFormat::Text;
  if (name == "json") return OutputFormat::Json;
  if (name == "csv") return OutputFormat::Csv;
  return std::nullopt;
}

}  // namespace tolm
