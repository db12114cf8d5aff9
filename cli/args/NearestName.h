#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolm {

// The name a mistyped word most likely meant: one that differs from it only in case, else the
// nearest by edits (a letter added, dropped, changed or two swapped) when few enough that the
// word still resembles it; nothing when none does.
std::optional<std::string> nearestName(std::string_view word,
                                       const std::vector<std::string>& names);

// Whether two names are the same but for the case of their ASCII letters.
bool sameButForCase(std::string_view a, std::string_view b);

}  // namespace tolm
