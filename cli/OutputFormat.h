#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolm {

// Text is a readable block per design; TextLine the one line per design scripts grep.
enum class OutputFormat { Text, TextLine, Json, Csv };

bool isText(OutputFormat format);

// The format an option names ("text", "text-line", "json", "csv"), or nothing.
std::optional<OutputFormat> findOutputFormat(std::string_view name);

// The format --format=NAME asks for; without one, text, or csv for a batch, which is read and
// written as csv or json. Throws UsageError naming the option.
OutputFormat readOutputFormat(const std::string& name, bool batch);

}  // namespace tolm
