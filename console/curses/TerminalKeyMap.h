#pragma once

#include <unordered_map>

#include "console/KeyCode.h"

namespace tolm {

// The KeyCodes of the curses key codes this terminal reports, found from its terminfo entry at
// run time; the xterm sequences the entry lacks are taught to curses.
class TerminalKeyMap {
 public:
  // After curses has started, with the keypad on.
  void setUp();
  const KeyCode* find(int cursesKey) const;

 private:
  std::unordered_map<int, KeyCode> keys_;
};

}  // namespace tolm
