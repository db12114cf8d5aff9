#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace tolm::e2e {

// The values file's one line: the 29 fields by position (1-based), every other field 0, ended
// by CR LF.
inline std::string valuesLine(std::initializer_list<std::pair<int, std::string_view>> fields) {
  std::array<std::string, 29> texts;
  texts.fill("0");
  for (const auto& [position, text] : fields) texts.at(position - 1) = text;
  std::string line;
  for (const auto& text : texts) line += (line.empty() ? "" : ",") + text;
  return line + "\r\n";
}

}  // namespace tolm::e2e
