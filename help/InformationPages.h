#pragma once

#include "console/TextConsole.h"

namespace tolm {

// Shows the four information pages, turned with space or PgDn and left with Esc or F7; the screen
// is left blank.
void showInformationPages(TextConsole& console);

}  // namespace tolm
