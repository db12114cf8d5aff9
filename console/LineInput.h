#pragma once

#include <string_view>

#include "console/TextConsole.h"

namespace tolm {

// Prints the prompt and "? " at the cursor, lets the user edit one line, and returns the number it
// holds; text that is not exactly one number is refused with "Redo from start" and asked for
// again. Ctrl+C ends the program (throws ProgramEnd) without saving.
float inputNumber(TextConsole& console, std::string_view prompt);

}  // namespace tolm
