#include "tests/harness/TerminalScreen.h"

#include <vterm.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "tests/harness/KeySequence.h"
#include "tests/harness/Utf8.h"

namespace tolm::testing {

namespace {

struct ExtendedKey {
  unsigned char scanCode;
  int key;  // a VTermKey; VTERM_KEY_FUNCTION gives an int
  VTermModifier modifiers;
};

constexpr ExtendedKey extendedKeys[] = {
    {scan::F1, VTERM_KEY_FUNCTION(1), VTERM_MOD_NONE},
    {scan::F2, VTERM_KEY_FUNCTION(2), VTERM_MOD_NONE},
    {scan::F3, VTERM_KEY_FUNCTION(3), VTERM_MOD_NONE},
    {scan::F4, VTERM_KEY_FUNCTION(4), VTERM_MOD_NONE},
    {scan::F5, VTERM_KEY_FUNCTION(5), VTERM_MOD_NONE},
    {scan::F6, VTERM_KEY_FUNCTION(6), VTERM_MOD_NONE},
    {scan::F7, VTERM_KEY_FUNCTION(7), VTERM_MOD_NONE},
    {scan::F8, VTERM_KEY_FUNCTION(8), VTERM_MOD_NONE},
    {scan::F9, VTERM_KEY_FUNCTION(9), VTERM_MOD_NONE},
    {scan::F10, VTERM_KEY_FUNCTION(10), VTERM_MOD_NONE},
    {scan::F11, VTERM_KEY_FUNCTION(11), VTERM_MOD_NONE},
    {scan::F12, VTERM_KEY_FUNCTION(12), VTERM_MOD_NONE},
    {scan::Home, VTERM_KEY_HOME, VTERM_MOD_NONE},
    {scan::Up, VTERM_KEY_UP, VTERM_MOD_NONE},
    {scan::PageUp, VTERM_KEY_PAGEUP, VTERM_MOD_NONE},
    {scan::Left, VTERM_KEY_LEFT, VTERM_MOD_NONE},
    {scan::Right, VTERM_KEY_RIGHT, VTERM_MOD_NONE},
    {scan::End, VTERM_KEY_END, VTERM_MOD_NONE},
    {scan::Down, VTERM_KEY_DOWN, VTERM_MOD_NONE},
    {scan::PageDown, VTERM_KEY_PAGEDOWN, VTERM_MOD_NONE},
    {scan::Insert, VTERM_KEY_INS, VTERM_MOD_NONE},
    {scan::Delete, VTERM_KEY_DEL, VTERM_MOD_NONE},
    {scan::CtrlLeft, VTERM_KEY_LEFT, VTERM_MOD_CTRL},
    {scan::CtrlRight, VTERM_KEY_RIGHT, VTERM_MOD_CTRL},
    {scan::CtrlEnd, VTERM_KEY_END, VTERM_MOD_CTRL},
    {scan::CtrlHome, VTERM_KEY_HOME, VTERM_MOD_CTRL},
    {scan::CtrlPageUp, VTERM_KEY_PAGEUP, VTERM_MOD_CTRL},
    {scan::CtrlPageDown, VTERM_KEY_PAGEDOWN, VTERM_MOD_CTRL},
};

TerminalColour colourOf(const VTermColor& colour, bool background) {
  if (background ? VTERM_COLOR_IS_DEFAULT_BG(&colour) : VTERM_COLOR_IS_DEFAULT_FG(&colour)) {
    return {};
  }
  if (VTERM_COLOR_IS_INDEXED(&colour)) {
    return {TerminalColour::Kind::Indexed, colour.indexed.idx};
  }
  return {TerminalColour::Kind::Direct, static_cast<std::uint32_t>(colour.rgb.red) << 16 |
                                            static_cast<std::uint32_t>(colour.rgb.green) << 8 |
                                            colour.rgb.blue};
}

// A control sequence as it came, rebuilt from libvterm's parts.
std::string controlSequenceText(const char* leader, const long arguments[], int count,
                                const char* intermediates, char command) {
  std::string text = "\x1b[";
  if (leader != nullptr) text += leader;
  for (int i = 0; i < count; ++i) {
    if (!CSI_ARG_IS_MISSING(arguments[i])) text += std::to_string(CSI_ARG(arguments[i]));
    if (i + 1 < count) text += CSI_ARG_HAS_MORE(arguments[i]) ? ':' : ';';
  }
  if (intermediates != nullptr) text += intermediates;
  return text + command;
}

// Where the last operating system command or device control string begins.
std::size_t lastStringCommand(const std::string& bytes) {
  std::size_t command = bytes.rfind("\x1b]");
  std::size_t control = bytes.rfind("\x1bP");
  if (command == std::string::npos) return control;
  if (control == std::string::npos) return command;
  return std::max(command, control);
}

}  // namespace

// libvterm's callbacks, each given the screen as its user data.
struct TerminalScreen::Callbacks {
  static TerminalScreen& of(void* user) { return *static_cast<TerminalScreen*>(user); }
  static void note(void* user, const std::string& sequence) {
    ++of(user).unknown_[readableBytes(sequence)];
  }

  // Given the rest of the input, takes the printed text up to the next control byte.
  static int text(const char* bytes, size_t length, void* user) {
    std::size_t printed = 0;
    while (printed < length && static_cast<unsigned char>(bytes[printed]) >= 0x20 &&
           bytes[printed] != 0x7f) {
      ++printed;
    }
    of(user).textBytes_ += printed;
    return static_cast<int>(printed);
  }
  static int control(unsigned char byte, void* user) {
    note(user, std::string(1, static_cast<char>(byte)));
    return 1;
  }
  static int controlSequence(const char* leader, const long arguments[], int count,
                             const char* intermediates, char command, void* user) {
    // Window operations (the title stack, size reports) change no cell.
    if (command == 't' && leader == nullptr && intermediates == nullptr) return 1;
    note(user, controlSequenceText(leader, arguments, count, intermediates, command));
    return 1;
  }
  static int operatingSystemCommand(const char* command, size_t length, void* user) {
    std::string_view text(command, length);
    std::string_view number = text.substr(0, text.find(';'));
    bool defaultColours = (number.size() == 2 && number[0] == '1') ||
                          (number.size() == 3 && number.substr(0, 2) == "11");
    if (of(user).palette_.apply(text) != TerminalPalette::Command::Palette && !defaultColours) {
      note(user, "\x1b]" + std::string(text));
    }
    return 1;
  }
  static int deviceControlString(const char* command, size_t length, void* user) {
    note(user, "\x1bP" + std::string(command, length));
    return 1;
  }
  static void keyboard(const char* bytes, size_t length, void* user) {
    of(user).keyboardOutput_.append(bytes, length);
  }
};

void PrintTo(const TerminalColour& colour, std::ostream* os) {
  switch (colour.kind) {
    case TerminalColour::Kind::Default:
      *os << "default";
      return;
    case TerminalColour::Kind::Indexed:
      *os << colour.value;
      return;
    case TerminalColour::Kind::Direct:
      char text[8];
      std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(colour.value));
      *os << text;
      return;
  }
}

void TerminalScreen::Release::operator()(VTerm* terminal) const {
  vterm_free(terminal);
}

TerminalScreen::TerminalScreen(int rows, int columns)
    : rows_(rows),
      columns_(columns),
      terminal_(vterm_new(rows, columns)),
      textCounter_(vterm_new(rows, columns)),
      screen_(vterm_obtain_screen(terminal_.get())) {
  vterm_set_utf8(terminal_.get(), 1);
  vterm_set_utf8(textCounter_.get(), 1);
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);
  static const VTermParserCallbacks fallbacks = {
      nullptr,
      Callbacks::control,
      nullptr,
      Callbacks::controlSequence,
      Callbacks::operatingSystemCommand,
      Callbacks::deviceControlString,
      nullptr,
  };
  vterm_screen_set_unrecognised_fallbacks(screen_, &fallbacks, this);
  static const VTermParserCallbacks textOnly = {
      Callbacks::text, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
  };
  vterm_parser_set_callbacks(textCounter_.get(), &textOnly, this);
  vterm_output_set_callback(terminal_.get(), Callbacks::keyboard, this);
}

TerminalScreen::~TerminalScreen() = default;

void TerminalScreen::feed(std::string_view bytes) {
  // libvterm 0.1 loses the start of a string command (OSC, DCS) split between two writes, so the
  // last one begun is held back until its end has come, and so is an escape that may begin one.
  held_ += bytes;
  std::size_t complete = held_.size();
  if (std::size_t begun = lastStringCommand(held_); begun != std::string::npos) {
    // BEL or ESC \ ends it; an escape followed by anything else cancels it.
    std::size_t end = held_.find_first_of("\x07\x1b", begun + 2);
    if (end == std::string::npos || (held_[end] == '\x1b' && end + 1 == held_.size())) {
      complete = begun;
    }
  } else if (!held_.empty() && held_.back() == '\x1b') {
    complete = held_.size() - 1;
  }
  vterm_input_write(terminal_.get(), held_.data(), complete);
  vterm_input_write(textCounter_.get(), held_.data(), complete);
  held_.erase(0, complete);
}

TerminalCell TerminalScreen::cell(int row, int column) const {
  VTermScreenCell shown{};
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &shown);
  TerminalCell cell;
  if (shown.chars[0] != 0) cell.character = shown.chars[0];
  cell.foreground = colourOf(shown.fg, false);
  cell.background = colourOf(shown.bg, true);
  cell.attributes = static_cast<std::uint8_t>(
      (shown.attrs.bold ? Bold : 0) | (shown.attrs.italic ? Italic : 0) |
      (shown.attrs.underline != 0 ? Underline : 0) | (shown.attrs.blink ? Blink : 0) |
      (shown.attrs.reverse ? Reverse : 0));
  return cell;
}

std::int32_t TerminalScreen::resolve(const TerminalColour& colour) const {
  switch (colour.kind) {
    case TerminalColour::Kind::Indexed:
      return static_cast<std::int32_t>(palette_[static_cast<int>(colour.value & 0xff)]);
    case TerminalColour::Kind::Direct:
      return static_cast<std::int32_t>(colour.value & 0xffffff);
    case TerminalColour::Kind::Default:
      break;
  }
  return -1;
}

VisibleCell TerminalScreen::visibleCell(int row, int column) const {
  const TerminalCell c = cell(row, column);
  VisibleCell look;
  look.character = c.character;
  std::int32_t ink = resolve(c.foreground);
  std::int32_t paper = resolve(c.background);
  if (ink < 0) ink = VisibleCell::defaultInk;
  if (paper < 0) paper = VisibleCell::defaultPaper;
  if (c.attributes & Reverse) std::swap(ink, paper);
  look.ink = ink;
  look.paper = paper;
  look.attributes = c.attributes & static_cast<std::uint8_t>(Bold | Italic | Underline | Blink);
  if (look.character == U' ' && !(look.attributes & Underline)) {
    look.ink = 0;
    look.attributes = 0;
  }
  return look;
}

VisibleScreen TerminalScreen::visibleScreen() const {
  VisibleScreen screen;
  screen.reserve(static_cast<std::size_t>(rows_ * columns_));
  for (int row = 1; row <= rows_; ++row) {
    for (int column = 1; column <= columns_; ++column) screen.push_back(visibleCell(row, column));
  }
  return screen;
}

std::string TerminalScreen::rowText(int row) const {
  std::string text;
  for (int column = 1; column <= columns_; ++column) text += utf8(cell(row, column).character);
  return text;
}

std::vector<std::string> TerminalScreen::rowTexts() const {
  std::vector<std::string> rows;
  rows.reserve(static_cast<std::size_t>(rows_));
  for (int row = 1; row <= rows_; ++row) rows.push_back(rowText(row));
  return rows;
}

std::string TerminalScreen::keyBytes(const KeyCode& key) {
  keyboardOutput_.clear();
  if (key == characterKey(chr::Backspace)) {
    vterm_keyboard_key(terminal_.get(), VTERM_KEY_BACKSPACE, VTERM_MOD_NONE);
  } else if (!isExtended(key)) {
    return key.bytes();  // a character key sends its own byte
  } else {
    for (const ExtendedKey& extended : extendedKeys) {
      if (extended.scanCode == lastCharacter(key)) {
        vterm_keyboard_key(terminal_.get(), static_cast<VTermKey>(extended.key),
                           extended.modifiers);
        return keyboardOutput_;
      }
    }
    throw std::invalid_argument("no terminal key for " + describeKey(key));
  }
  return keyboardOutput_;
}

ScreenDifference compareScreens(const VisibleScreen& before, const VisibleScreen& after) {
  ScreenDifference difference;
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (i < before.size() && before[i] == after[i]) continue;
    ++difference.cells;
    difference.characterBytes += static_cast<int>(utf8(after[i].character).size());
  }
  return difference;
}

}  // namespace tolm::testing
