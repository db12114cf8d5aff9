#pragma once

#include <string_view>

namespace tolm {

// Whether a unit as written matches a unit's name, given in lower case, in any case of its ASCII
// letters ("CM" is "cm").
inline bool matchesUnitName(std::string_view written, std::string_view lowerCaseName) {
  if (written.size() != lowerCaseName.size()) return false;
  for (std::size_t i = 0; i < written.size(); ++i) {
    const char c = written[i] >= 'A' && written[i] <= 'Z'
                       ? static_cast<char>(written[i] - 'A' + 'a')
                       : written[i];
    if (c != lowerCaseName[i]) return false;
  }
  return true;
}

}  // namespace tolm
