#pragma once

#include <string>

namespace tolm {

// Writes all of text to a file descriptor, going on after interruptions; gives up quietly when
// the descriptor refuses (the terminal may be gone while the program ends).
void writeAll(int descriptor, const std::string& text);

}  // namespace tolm
