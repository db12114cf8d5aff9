#pragma once

#include <optional>
#include <string_view>

namespace tolm {

enum class OutputFormat { Text, Json, Csv };

// The format an option names ("text", "json", "csv"), or nothing.
std::optional<OutputFormat> findOutputFormat(std::string_view name);

}  // namespace tolm
