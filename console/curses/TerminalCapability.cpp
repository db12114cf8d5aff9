#define NCURSES_WIDECHAR 1
#include "console/curses/TerminalCapability.h"

#include <curses.h>

namespace tolm {

std::string capabilityText(const char* name) {
  std::string key(name);
  const char* text = tigetstr(key.data());
  if (text == nullptr || text == reinterpret_cast<const char*>(-1)) return {};
  return text;
}

}  // namespace tolm
