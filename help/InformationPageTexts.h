#pragma once

#include <span>
#include <string_view>

namespace tolm {

inline constexpr int informationPageCount = 4;

// The lines of page 1 to informationPageCount, printed one below the other from row 2; the last
// line is the page's footer. Code 21 is the section sign of the PC character set.
std::span<const std::string_view> informationPageLines(int page);

}  // namespace tolm
