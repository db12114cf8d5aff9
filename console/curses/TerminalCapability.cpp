#define NCURSES_WIDECHAR 1
#include "console/curses/TerminalCapability.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace tolm {

std::string capabilityText(const char* name) {
  std::string key(name);
  const char* text = tigetstr(key.data());
  if (text == nullptr || text == reinterpret_cast<const char*>(-1)) return {};
  return text;
}

bool terminalPlacesCursor() {
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return true;
  const bool places = !capabilityText("cup").empty() && tigetflag(const_cast<char*>("hc")) <= 0;
  del_curterm(cur_term);
  return places;
}

}  // namespace tolm
