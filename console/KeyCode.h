#pragma once

#include <string>
#include <utility>

namespace tolm {

// One keyboard poll: no key, a key that produces a character (a code-page-437 code), or a
// function, arrow or page key, which the poll gives as character 0 followed by its PC scan code.
class KeyCode {
 public:
  KeyCode() = default;  // no key waiting
  static KeyCode character(unsigned char code) {
    return KeyCode(std::string(1, static_cast<char>(code)));
  }
  static KeyCode extended(unsigned char scanCode) {
    return KeyCode(std::string{'\0', static_cast<char>(scanCode)});
  }

  bool empty() const { return bytes_.empty(); }
  bool isCharacter() const { return bytes_.size() == 1; }
  bool isExtended() const { return bytes_.size() == 2 && bytes_[0] == '\0'; }
  // The character of a character key, the scan code of an extended one; 0 for no key.
  unsigned char code() const { return empty() ? 0 : static_cast<unsigned char>(bytes_.back()); }
  // The poll's bytes: the character, or 0 and the scan code; none for no key.
  const std::string& bytes() const { return bytes_; }

  bool operator==(const KeyCode&) const = default;

 private:
  explicit KeyCode(std::string bytes) : bytes_(std::move(bytes)) {}
  std::string bytes_;
};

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
  return KeyCode::character(code);
}
inline KeyCode extendedKey(unsigned char scanCode) {
  return KeyCode::extended(scanCode);
}
// The code the dispatch tests for special keys; 0 for the empty KeyCode.
inline unsigned char lastCharacter(const KeyCode& key) {
  return key.code();
}
inline bool isExtended(const KeyCode& key) {
  return key.isExtended();
}

}  // namespace tolm
