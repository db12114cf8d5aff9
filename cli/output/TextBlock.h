#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tolm {

// The widest line of the readable text output.
inline constexpr std::size_t textWidth = 80;

// The columns a line takes on a terminal: one for each character, whatever its bytes.
std::size_t displayWidth(std::string_view text);

// Appends a line to text, broken at blanks into lines no wider than textWidth; the lines after
// the first are indented by indent blanks. A word wider than a line stands alone.
void appendWrapped(std::string& text, std::string_view line, std::size_t indent);

// Beyond 5 %, the classic error said plainly: "the classic formula is 10.7 % low for this shape".
std::optional<std::string> classicErrorSentence(double percent);

}  // namespace tolm
