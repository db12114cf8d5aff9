#define NCURSES_WIDECHAR 1
#include "console/curses/TerminalKeyMap.h"

#include <curses.h>

#include <string>

#include "console/curses/KeyDecoding.h"

namespace tolm {

namespace {

// Codes for the sequences taught to curses, far above those it numbers its own keys with.
constexpr int firstTaughtKey = 0x6000;

}  // namespace

void TerminalKeyMap::setUp() {
  int taught = firstTaughtKey;
  for (const CapabilityKey& entry : capabilityKeys()) {
    std::string name(entry.capability);
    const char* sequence = tigetstr(name.data());
    if (sequence != nullptr && sequence != reinterpret_cast<const char*>(-1)) {
      int code = key_defined(sequence);
      if (code > 0) keys_.emplace(code, entry.key);
    }
    int own = taught++;
    for (std::string_view xterm : entry.xtermSequences) {
      std::string text(xterm);
      int code = key_defined(text.c_str());
      if (code == 0 && define_key(text.c_str(), own) == OK) code = own;
      if (code > 0) keys_.emplace(code, entry.key);
    }
  }
  keys_.emplace(KEY_BACKSPACE, characterKey(chr::Backspace));
  keys_.emplace(KEY_ENTER, characterKey(chr::Enter));
}

const KeyCode* TerminalKeyMap::find(int cursesKey) const {
  auto found = keys_.find(cursesKey);
  return found == keys_.end() ? nullptr : &found->second;
}

}  // namespace tolm
