#pragma once

#include <string>

namespace tolm {

// The text of one of the terminal's string capabilities (standard or extended, such as "sgr0" or
// "Ss"); empty when its terminfo entry lacks it. Needs the curses session to be set up.
std::string capabilityText(const char* name);

// Whether the terminal type in TERM can place the cursor anywhere on the screen, as a full-screen
// program needs: false for a dumb or a hard-copy terminal. Looked up before the curses session
// starts; a type the terminfo database does not know counts as able here, and is refused when
// the session starts.
bool terminalPlacesCursor();

}  // namespace tolm
