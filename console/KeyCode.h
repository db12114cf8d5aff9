#pragma once

#include <string>

namespace tolm {

// One keyboard poll: empty when no key is waiting, one character (a code-page-437 code) for a key
// that produces one, or character 0 followed by the PC scan code for function, arrow and page keys.
using KeyCode = std::string;

// PC scan codes of the keys without a character of their own.
namespace scan {
inline constexpr unsigned char F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65,
                               F8 = 66, F9 = 67, F10 = 68, F11 = 133, F12 = 134;
inline constexpr unsigned char Home = 71, Up = 72, PageUp = 73, Left = 75, Right = 77, End = 79,
                               Down = 80, PageDown = 81, Insert = 82, Delete = 83;
inline constexpr unsigned char CtrlLeft = 115, CtrlRight = 116, CtrlEnd = 117, CtrlPageDown = 118,
                               CtrlHome = 119, CtrlPageUp = 132;
}  // namespace scan

// Character codes the program tests.
namespace chr {
inline constexpr unsigned char Backspace = 8, Tab = 9, CtrlEnter = 10, Enter = 13, CtrlC = 3,
                               SectionSign = 21, Escape = 27, Space = 32;
}  // namespace chr

inline KeyCode characterKey(unsigned char code) {
  return KeyCode(1, static_cast<char>(code));
}
inline KeyCode extendedKey(unsigned char scanCode) {
  return KeyCode{'\0', static_cast<char>(scanCode)};
}
// The code the dispatch tests for special keys; 0 for the empty KeyCode.
inline unsigned char lastCharacter(const KeyCode& key) {
  return key.empty() ? 0 : static_cast<unsigned char>(key.back());
}
inline bool isExtended(const KeyCode& key) {
  return key.size() == 2 && key[0] == '\0';
}

}  // namespace tolm
