#pragma once

#include <string>
#include <string_view>

namespace tolm {

// Appends text as one CSV field, in quotes when it holds a comma, a quote or a line end.
void appendCsvField(std::string& out, std::string_view text);

}  // namespace tolm
