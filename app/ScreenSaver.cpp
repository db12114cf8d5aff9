#include "app/ScreenSaver.h"

namespace tolm {

void runScreenSaver(TextConsole& console) {
  console.clearScreen();
  console.setPaletteEntry(0, 0);
  console.waitForKeyPress();
  console.setPaletteEntry(0, 40 * 65536);
}

}  // namespace tolm
