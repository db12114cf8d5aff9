#pragma once

#include "console/TextConsole.h"

namespace tolm {

// Blanks the screen and blacks out its background until a key is pressed; the key stays queued.
void runScreenSaver(TextConsole& console);

}  // namespace tolm
