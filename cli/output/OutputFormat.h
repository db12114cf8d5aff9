#pragma once

#include <optional>
#include <string_view>

namespace tolm {

// Text is a readable block per design; TextLine the one line per design scripts grep.
enum class OutputFormat { Text, TextLine, Json, Csv };

bool isText(OutputFormat format);

// The format an option names ("text", "text-line", "json", "csv"), or nothing.
std::optional<OutputFormat> findOutputFormat(std::string_view name);

}  // namespace tolm
