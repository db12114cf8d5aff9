#include "bench/TerminalEmulator.h"

#include <algorithm>
#include <cstdio>

namespace tolm::bench {

namespace {

constexpr unsigned char escapeByte = 0x1b;

std::array<std::uint32_t, 256> xtermPalette() {
  std::array<std::uint32_t, 256> palette{};
  const std::uint32_t basic[16] = {0x000000, 0xcd0000, 0x00cd00, 0xcdcd00, 0x0000ee, 0xcd00cd,
                                   0x00cdcd, 0xe5e5e5, 0x7f7f7f, 0xff0000, 0x00ff00, 0xffff00,
                                   0x5c5cff, 0xff00ff, 0x00ffff, 0xffffff};
  std::copy(std::begin(basic), std::end(basic), palette.begin());
  const std::uint32_t level[6] = {0, 95, 135, 175, 215, 255};
  for (int i = 0; i < 216; ++i) {
    palette[16 + i] = level[i / 36] << 16 | level[i / 6 % 6] << 8 | level[i % 6];
  }
  for (int i = 0; i < 24; ++i) {
    std::uint32_t grey = 8 + 10 * i;
    palette[232 + i] = grey << 16 | grey << 8 | grey;
  }
  return palette;
}

// The DEC special graphics set, for the bytes 0x5f to 0x7e while it is shifted in.
char32_t lineDrawingCharacter(char32_t character) {
  static const char32_t table[] = {
      U'\u00a0', U'\u25c6', U'\u2592', U'\u2409', U'\u240c', U'\u240d', U'\u240a', U'\u00b0',
      U'\u00b1', U'\u2424', U'\u240b', U'\u2518', U'\u2510', U'\u250c', U'\u2514', U'\u253c',
      U'\u23ba', U'\u23bb', U'\u2500', U'\u23bc', U'\u23bd', U'\u251c', U'\u2524', U'\u2534',
      U'\u252c', U'\u2502', U'\u2264', U'\u2265', U'\u03c0', U'\u2260', U'\u00a3', U'\u00b7'};
  if (character < 0x5f || character > 0x7e) return character;
  return table[character - 0x5f];
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// One component of an X colour specification, 1 to 4 hex digits, scaled to 0..255.
bool readComponent(std::string_view text, std::uint32_t& value) {
  if (text.empty() || text.size() > 4) return false;
  std::uint32_t number = 0;
  for (char c : text) {
    int digit = hexValue(c);
    if (digit < 0) return false;
    number = number * 16 + static_cast<std::uint32_t>(digit);
  }
  std::uint32_t most = (1u << (4 * text.size())) - 1;
  value = (number * 255 + most / 2) / most;
  return true;
}

bool readColourSpecification(std::string_view text, std::uint32_t& rgb) {
  std::uint32_t red = 0, green = 0, blue = 0;
  if (text.substr(0, 4) == "rgb:") {
    text.remove_prefix(4);
    std::size_t first = text.find('/');
    std::size_t second = first == std::string_view::npos ? first : text.find('/', first + 1);
    if (second == std::string_view::npos) return false;
    if (!readComponent(text.substr(0, first), red) ||
        !readComponent(text.substr(first + 1, second - first - 1), green) ||
        !readComponent(text.substr(second + 1), blue)) {
      return false;
    }
  } else if (text.size() == 7 && text[0] == '#') {
    if (!readComponent(text.substr(1, 2), red) || !readComponent(text.substr(3, 2), green) ||
        !readComponent(text.substr(5, 2), blue)) {
      return false;
    }
  } else {
    return false;
  }
  rgb = red << 16 | green << 8 | blue;
  return true;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    std::size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

int readNumber(std::string_view text, int fallback) {
  if (text.empty()) return fallback;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return fallback;
    value = std::min(value * 10 + (c - '0'), 1 << 20);
  }
  return value;
}

std::string printable(std::string_view bytes) {
  std::string text;
  for (unsigned char c : bytes) {
    if (c == escapeByte) {
      text += "\\E";
    } else if (c < 0x20 || c >= 0x7f) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      text += hex;
    } else {
      text += static_cast<char>(c);
    }
  }
  return text;
}

}  // namespace

std::string utf8(char32_t c) {
  std::string text;
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xc0 | c >> 6);
    text += static_cast<char>(0x80 | (c & 0x3f));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xe0 | c >> 12);
    text += static_cast<char>(0x80 | (c >> 6 & 0x3f));
    text += static_cast<char>(0x80 | (c & 0x3f));
  } else {
    text += static_cast<char>(0xf0 | c >> 18);
    text += static_cast<char>(0x80 | (c >> 12 & 0x3f));
    text += static_cast<char>(0x80 | (c >> 6 & 0x3f));
    text += static_cast<char>(0x80 | (c & 0x3f));
  }
  return text;
}

TerminalEmulator::TerminalEmulator(int rows, int columns)
    : rows_(rows),
      columns_(columns),
      cells_(static_cast<std::size_t>(rows * columns)),
      savedCells_(cells_),
      bottom_(rows - 1),
      palette_(xtermPalette()) {}

const TerminalCell& TerminalEmulator::cell(int row, int column) const {
  return cells_[static_cast<std::size_t>((row - 1) * columns_ + column - 1)];
}

TerminalCell& TerminalEmulator::at(int row, int column) {
  return cells_[static_cast<std::size_t>(row * columns_ + column)];
}

std::int32_t TerminalEmulator::resolve(const TerminalColour& colour) const {
  switch (colour.kind) {
    case TerminalColour::Kind::Indexed:
      return static_cast<std::int32_t>(palette_[colour.value & 0xff]);
    case TerminalColour::Kind::Direct:
      return static_cast<std::int32_t>(colour.value & 0xffffff);
    case TerminalColour::Kind::Default:
      break;
  }
  return -1;
}

VisibleCell TerminalEmulator::visibleCell(int row, int column) const {
  const TerminalCell& c = cell(row, column);
  VisibleCell look;
  look.character = c.attributes & Invisible ? U' ' : c.character;
  std::int32_t ink = resolve(c.foreground);
  std::int32_t paper = resolve(c.background);
  if (ink < 0) ink = VisibleCell::defaultInk;
  if (paper < 0) paper = VisibleCell::defaultPaper;
  if (c.attributes & Reverse) std::swap(ink, paper);
  look.ink = ink;
  look.paper = paper;
  look.attributes =
      c.attributes & static_cast<std::uint8_t>(Bold | Dim | Italic | Underline | Blink);
  if (look.character == U' ' && !(look.attributes & Underline)) {
    look.ink = 0;
    look.attributes = 0;
  }
  return look;
}

VisibleScreen TerminalEmulator::visibleScreen() const {
  VisibleScreen screen;
  screen.reserve(cells_.size());
  for (int row = 1; row <= rows_; ++row) {
    for (int column = 1; column <= columns_; ++column) screen.push_back(visibleCell(row, column));
  }
  return screen;
}

std::string TerminalEmulator::rowText(int row) const {
  std::string text;
  for (int column = 1; column <= columns_; ++column) text += utf8(cell(row, column).character);
  return text;
}

void TerminalEmulator::feed(std::string_view bytes) {
  for (unsigned char byte : bytes) feedByte(byte);
}

void TerminalEmulator::noteUnknown(std::string text) {
  ++unknown_[printable(text)];
}

void TerminalEmulator::feedByte(unsigned char byte) {
  switch (state_) {
    case State::Ground:
      break;
    case State::Escape:
      if (byte == escapeByte) return;  // a new escape replaces the one begun
      if (byte < 0x20) return control(byte);
      if (byte <= 0x2f) {
        sequence_ += static_cast<char>(byte);
        state_ = State::EscapeIntermediate;
      } else if (byte == '[') {
        sequence_.clear();
        state_ = State::Csi;
      } else if (byte == ']') {
        sequence_.clear();
        state_ = State::Osc;
      } else if (byte == 'P') {
        state_ = State::Dcs;
      } else {
        state_ = State::Ground;
        escape(byte);
      }
      return;
    case State::EscapeIntermediate:
      if (byte == escapeByte) {
        sequence_.clear();
        state_ = State::Escape;
      } else if (byte < 0x20) {
        control(byte);
      } else if (byte <= 0x2f) {
        sequence_ += static_cast<char>(byte);
      } else {
        state_ = State::Ground;
        escape(byte);
      }
      return;
    case State::Csi:
      if (byte == escapeByte) {
        sequence_.clear();
        state_ = State::Escape;
      } else if (byte == 0x18 || byte == 0x1a) {
        state_ = State::Ground;
      } else if (byte < 0x20) {
        control(byte);
      } else if (byte >= 0x40 && byte <= 0x7e) {
        state_ = State::Ground;
        csi(byte);
      } else {
        sequence_ += static_cast<char>(byte);
      }
      return;
    case State::Osc:
      if (byte == 0x07) {
        state_ = State::Ground;
        osc();
      } else if (byte == escapeByte) {
        state_ = State::OscEscape;
      } else {
        sequence_ += static_cast<char>(byte);
      }
      return;
    case State::OscEscape:
      state_ = State::Ground;
      osc();
      if (byte != '\\') {
        sequence_.clear();
        state_ = State::Escape;
        feedByte(byte);
      }
      return;
    case State::Dcs:
      if (byte == escapeByte) state_ = State::DcsEscape;
      return;
    case State::DcsEscape:
      state_ = byte == '\\' ? State::Ground : State::Dcs;
      return;
  }

  if (utf8Left_ > 0) {
    if ((byte & 0xc0) == 0x80) {
      ++textBytes_;
      utf8Character_ = utf8Character_ << 6 | (byte & 0x3f);
      if (--utf8Left_ == 0) print(utf8Character_);
      return;
    }
    utf8Left_ = 0;
    print(U'\ufffd');
  }
  if (byte < 0x20 || byte == 0x7f) return control(byte);
  ++textBytes_;
  if (byte < 0x80) {
    char32_t character = byte;
    if (lineDrawing_[static_cast<std::size_t>(shift_)]) {
      character = lineDrawingCharacter(character);
    }
    return print(character);
  }
  if ((byte & 0xe0) == 0xc0) {
    utf8Character_ = byte & 0x1f;
    utf8Left_ = 1;
  } else if ((byte & 0xf0) == 0xe0) {
    utf8Character_ = byte & 0x0f;
    utf8Left_ = 2;
  } else if ((byte & 0xf8) == 0xf0) {
    utf8Character_ = byte & 0x07;
    utf8Left_ = 3;
  } else {
    print(U'\ufffd');
  }
}

void TerminalEmulator::control(unsigned char byte) {
  switch (byte) {
    case 0x07:  // bell
    case 0x00:
    case 0x7f:
      break;
    case 0x08:
      pendingWrap_ = false;
      if (cursorColumn_ > 0) --cursorColumn_;
      break;
    case 0x09:
      pendingWrap_ = false;
      cursorColumn_ = std::min(columns_ - 1, (cursorColumn_ / 8 + 1) * 8);
      break;
    case 0x0a:
    case 0x0b:
    case 0x0c:
      lineFeed();
      break;
    case 0x0d:
      pendingWrap_ = false;
      cursorColumn_ = 0;
      break;
    case 0x0e:
      shift_ = 1;
      break;
    case 0x0f:
      shift_ = 0;
      break;
    case escapeByte:
      sequence_.clear();
      state_ = State::Escape;
      break;
    default:
      noteUnknown(std::string(1, static_cast<char>(byte)));
      break;
  }
}

void TerminalEmulator::lineFeed() {
  pendingWrap_ = false;
  if (cursorRow_ == bottom_) {
    scrollUp(top_, bottom_, 1);
  } else if (cursorRow_ < rows_ - 1) {
    ++cursorRow_;
  }
}

TerminalCell TerminalEmulator::blankCell() const {
  TerminalCell blank;
  blank.foreground = pen_.foreground;
  blank.background = pen_.background;
  return blank;
}

void TerminalEmulator::eraseCells(int row, int from, int to) {
  TerminalCell blank = blankCell();
  for (int column = std::max(from, 0); column <= std::min(to, columns_ - 1); ++column) {
    at(row, column) = blank;
  }
}

void TerminalEmulator::scrollUp(int top, int bottom, int count) {
  count = std::min(count, bottom - top + 1);
  for (int row = top; row <= bottom; ++row) {
    if (row + count <= bottom) {
      std::copy_n(&at(row + count, 0), columns_, &at(row, 0));
    } else {
      eraseCells(row, 0, columns_ - 1);
    }
  }
}

void TerminalEmulator::scrollDown(int top, int bottom, int count) {
  count = std::min(count, bottom - top + 1);
  for (int row = bottom; row >= top; --row) {
    if (row - count >= top) {
      std::copy_n(&at(row - count, 0), columns_, &at(row, 0));
    } else {
      eraseCells(row, 0, columns_ - 1);
    }
  }
}

void TerminalEmulator::print(char32_t character) {
  if (pendingWrap_) {
    pendingWrap_ = false;
    cursorColumn_ = 0;
    lineFeed();
  }
  if (insert_) {
    TerminalCell* row = &at(cursorRow_, 0);
    std::copy_backward(row + cursorColumn_, row + columns_ - 1, row + columns_);
  }
  TerminalCell& target = at(cursorRow_, cursorColumn_);
  target = pen_;
  target.character = character;
  lastPrinted_ = character;
  if (cursorColumn_ == columns_ - 1) {
    pendingWrap_ = autowrap_;
  } else {
    ++cursorColumn_;
  }
}

void TerminalEmulator::saveCursor() {
  saved_ = {cursorRow_, cursorColumn_, pendingWrap_, pen_, lineDrawing_, shift_, originMode_};
}

void TerminalEmulator::restoreCursor() {
  cursorRow_ = saved_.row;
  cursorColumn_ = saved_.column;
  pendingWrap_ = saved_.pendingWrap;
  pen_ = saved_.pen;
  lineDrawing_ = saved_.lineDrawing;
  shift_ = saved_.shift;
  originMode_ = saved_.originMode;
}

void TerminalEmulator::switchScreen(bool alternate) {
  if (alternate == alternate_) return;
  std::swap(cells_, savedCells_);
  alternate_ = alternate;
}

void TerminalEmulator::reset() {
  TerminalEmulator fresh(rows_, columns_);
  fresh.unknown_ = std::move(unknown_);
  *this = std::move(fresh);
}

void TerminalEmulator::escape(unsigned char final) {
  std::string intermediates = sequence_;
  sequence_.clear();
  if (!intermediates.empty()) {
    char designator = intermediates[0];
    if (intermediates.size() == 1 && (designator == '(' || designator == ')')) {
      lineDrawing_[designator == '(' ? 0 : 1] = final == '0';
    } else if (designator == '*' || designator == '+' || intermediates == "#") {
      // other character sets and the alignment test change nothing that is compared
    } else {
      noteUnknown("\x1b" + intermediates + static_cast<char>(final));
    }
    return;
  }
  switch (final) {
    case '7':
      saveCursor();
      break;
    case '8':
      restoreCursor();
      break;
    case 'D':
      lineFeed();
      break;
    case 'E':
      cursorColumn_ = 0;
      lineFeed();
      break;
    case 'M':
      pendingWrap_ = false;
      if (cursorRow_ == top_) {
        scrollDown(top_, bottom_, 1);
      } else if (cursorRow_ > 0) {
        --cursorRow_;
      }
      break;
    case 'c':
      reset();
      break;
    case '=':
    case '>':
    case 'H':
    case '\\':
      break;
    default:
      noteUnknown(std::string("\x1b") + static_cast<char>(final));
      break;
  }
}

int TerminalEmulator::parameter(std::size_t index, int fallback) const {
  if (index >= parameters_.size() || parameters_[index].empty() || parameters_[index][0] < 0) {
    return fallback;
  }
  return parameters_[index][0];
}

void TerminalEmulator::csi(unsigned char final) {
  std::string_view body = sequence_;
  char prefix = 0;
  if (!body.empty() && body[0] >= '<' && body[0] <= '?') {
    prefix = body[0];
    body.remove_prefix(1);
  }
  std::size_t intermediateAt = body.find_first_not_of("0123456789;:");
  std::string intermediates(intermediateAt == std::string_view::npos ? std::string_view()
                                                                     : body.substr(intermediateAt));
  body = body.substr(0, intermediateAt);
  parameters_.clear();
  if (!body.empty()) {
    for (std::string_view group : split(body, ';')) {
      std::vector<int> parts;
      for (std::string_view part : split(group, ':')) parts.push_back(readNumber(part, -1));
      parameters_.push_back(std::move(parts));
    }
  }
  auto unknown = [&] { noteUnknown("\x1b[" + sequence_ + static_cast<char>(final)); };
  if (!intermediates.empty() || (prefix != 0 && prefix != '?')) {
    if (intermediates == "!" && final == 'p') {  // soft reset
      insert_ = false;
      originMode_ = false;
      autowrap_ = true;
      top_ = 0;
      bottom_ = rows_ - 1;
      pen_ = TerminalCell{};
      lineDrawing_ = {};
      shift_ = 0;
      saved_ = SavedCursor{};
    } else if (!(intermediates == " " && final == 'q')) {  // the cursor's shape is not compared
      unknown();
    }
    return;
  }
  if (prefix == '?') {
    if (final == 'h' || final == 'l') return setMode(final == 'h');
    return unknown();
  }

  int count = std::max(1, parameter(0, 1));
  int firstLine = originMode_ ? top_ : 0;
  int lastLine = originMode_ ? bottom_ : rows_ - 1;
  auto clampRow = [&](int row) { return std::clamp(row, firstLine, lastLine); };
  auto clampColumn = [&](int column) { return std::clamp(column, 0, columns_ - 1); };
  switch (final) {
    case '@': {
      TerminalCell* row = &at(cursorRow_, 0);
      int n = std::min(count, columns_ - cursorColumn_);
      std::copy_backward(row + cursorColumn_, row + columns_ - n, row + columns_);
      eraseCells(cursorRow_, cursorColumn_, cursorColumn_ + n - 1);
      break;
    }
    case 'A':
      cursorRow_ = std::max(cursorRow_ >= top_ ? top_ : 0, cursorRow_ - count);
      break;
    case 'B':
    case 'e':
      cursorRow_ = std::min(cursorRow_ <= bottom_ ? bottom_ : rows_ - 1, cursorRow_ + count);
      break;
    case 'C':
    case 'a':
      cursorColumn_ = clampColumn(cursorColumn_ + count);
      break;
    case 'D':
      cursorColumn_ = clampColumn(cursorColumn_ - count);
      break;
    case 'E':
      cursorRow_ = std::min(cursorRow_ <= bottom_ ? bottom_ : rows_ - 1, cursorRow_ + count);
      cursorColumn_ = 0;
      break;
    case 'F':
      cursorRow_ = std::max(cursorRow_ >= top_ ? top_ : 0, cursorRow_ - count);
      cursorColumn_ = 0;
      break;
    case 'G':
    case '`':
      cursorColumn_ = clampColumn(count - 1);
      break;
    case 'H':
    case 'f':
      cursorRow_ = clampRow(firstLine + std::max(1, parameter(0, 1)) - 1);
      cursorColumn_ = clampColumn(std::max(1, parameter(1, 1)) - 1);
      break;
    case 'I':
      cursorColumn_ = std::min(columns_ - 1, (cursorColumn_ / 8 + count) * 8);
      break;
    case 'Z':
      cursorColumn_ = std::max(0, ((cursorColumn_ + 7) / 8 - count) * 8);
      break;
    case 'J': {
      int mode = parameter(0, 0);
      if (mode == 0) {
        eraseCells(cursorRow_, cursorColumn_, columns_ - 1);
        for (int row = cursorRow_ + 1; row < rows_; ++row) eraseCells(row, 0, columns_ - 1);
      } else if (mode == 1) {
        for (int row = 0; row < cursorRow_; ++row) eraseCells(row, 0, columns_ - 1);
        eraseCells(cursorRow_, 0, cursorColumn_);
      } else if (mode == 2 || mode == 3) {
        for (int row = 0; row < rows_; ++row) eraseCells(row, 0, columns_ - 1);
      } else {
        unknown();
      }
      return;  // erasing leaves a pending wrap as it was
    }
    case 'K': {
      int mode = parameter(0, 0);
      if (mode == 0) {
        eraseCells(cursorRow_, cursorColumn_, columns_ - 1);
      } else if (mode == 1) {
        eraseCells(cursorRow_, 0, cursorColumn_);
      } else if (mode == 2) {
        eraseCells(cursorRow_, 0, columns_ - 1);
      } else {
        unknown();
      }
      return;
    }
    case 'L':
    case 'M':
      if (cursorRow_ >= top_ && cursorRow_ <= bottom_) {
        if (final == 'L') {
          scrollDown(cursorRow_, bottom_, count);
        } else {
          scrollUp(cursorRow_, bottom_, count);
        }
        cursorColumn_ = 0;
      }
      break;
    case 'P': {
      TerminalCell* row = &at(cursorRow_, 0);
      int n = std::min(count, columns_ - cursorColumn_);
      std::copy(row + cursorColumn_ + n, row + columns_, row + cursorColumn_);
      eraseCells(cursorRow_, columns_ - n, columns_ - 1);
      break;
    }
    case 'S':
      scrollUp(top_, bottom_, count);
      return;
    case 'T':
      scrollDown(top_, bottom_, count);
      return;
    case 'X':
      eraseCells(cursorRow_, cursorColumn_, cursorColumn_ + count - 1);
      return;
    case 'b':
      if (lastPrinted_ != 0) {
        for (int i = 0; i < std::min(count, rows_ * columns_); ++i) print(lastPrinted_);
      }
      return;
    case 'd':
      cursorRow_ = clampRow(firstLine + count - 1);
      break;
    case 'm':
      sgr();
      return;
    case 'r': {
      int top = std::max(1, parameter(0, 1)) - 1;
      int bottom = std::min(rows_, parameter(1, rows_) == 0 ? rows_ : parameter(1, rows_)) - 1;
      if (top < bottom) {
        top_ = top;
        bottom_ = bottom;
        cursorRow_ = originMode_ ? top_ : 0;
        cursorColumn_ = 0;
      }
      break;
    }
    case 'h':
    case 'l':
      if (parameter(0, 0) == 4) {
        insert_ = final == 'h';
      } else {
        unknown();
      }
      return;
    case 's':
      saveCursor();
      return;
    case 'u':
      restoreCursor();
      return;
    case 't':  // window title stack and size reports
      return;
    default:
      unknown();
      return;
  }
  pendingWrap_ = false;
}

void TerminalEmulator::setMode(bool on) {
  for (std::size_t i = 0; i < std::max<std::size_t>(parameters_.size(), 1); ++i) {
    int mode = parameter(i, 0);
    switch (mode) {
      case 6:
        originMode_ = on;
        cursorRow_ = on ? top_ : 0;
        cursorColumn_ = 0;
        pendingWrap_ = false;
        break;
      case 7:
        autowrap_ = on;
        if (!on) pendingWrap_ = false;
        break;
      case 47:
      case 1047:
        if (!on && alternate_) {
          for (int row = 0; row < rows_; ++row) eraseCells(row, 0, columns_ - 1);
        }
        switchScreen(on);
        break;
      case 1048:
        if (on) {
          saveCursor();
        } else {
          restoreCursor();
        }
        break;
      case 1049:
        if (on) {
          saveCursor();
          switchScreen(true);
          std::fill(cells_.begin(), cells_.end(), TerminalCell{});
        } else {
          switchScreen(false);
          restoreCursor();
        }
        break;
      case 1:     // cursor keys
      case 3:     // column mode, unused at a fixed size
      case 4:     // smooth scroll
      case 12:    // cursor blink
      case 25:    // cursor shown
      case 69:    // left and right margins, never set by curses here
      case 1034:  // meta key
      case 2004:  // bracketed paste
        break;
      default:
        noteUnknown("\x1b[" + sequence_ + (on ? 'h' : 'l'));
        break;
    }
  }
}

void TerminalEmulator::sgr() {
  if (parameters_.empty()) parameters_.push_back({0});
  auto extendedColour = [&](std::size_t& i, TerminalColour& colour) {
    const std::vector<int>& group = parameters_[i];
    if (group.size() > 1) {  // 38:5:n or 38:2:[space]:r:g:b
      if (group[1] == 5 && group.size() > 2) {
        colour = {TerminalColour::Kind::Indexed, static_cast<std::uint32_t>(group[2] & 0xff)};
      } else if (group[1] == 2 && group.size() >= 5) {
        std::size_t n = group.size();
        auto part = [&](std::size_t k) { return static_cast<std::uint32_t>(group[k] & 0xff); };
        colour = {TerminalColour::Kind::Direct, part(n - 3) << 16 | part(n - 2) << 8 | part(n - 1)};
      }
      return;
    }
    int kind = parameter(i + 1, -1);
    if (kind == 5) {
      colour = {TerminalColour::Kind::Indexed,
                static_cast<std::uint32_t>(parameter(i + 2, 0) & 0xff)};
      i += 2;
    } else if (kind == 2) {
      auto part = [&](std::size_t k) { return static_cast<std::uint32_t>(parameter(k, 0) & 0xff); };
      colour = {TerminalColour::Kind::Direct, part(i + 2) << 16 | part(i + 3) << 8 | part(i + 4)};
      i += 4;
    }
  };
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    int code = parameter(i, 0);
    auto indexed = [](int n) {
      return TerminalColour{TerminalColour::Kind::Indexed, static_cast<std::uint32_t>(n)};
    };
    if (code == 0) {
      pen_ = TerminalCell{};
    } else if (code == 1) {
      pen_.attributes |= Bold;
    } else if (code == 2) {
      pen_.attributes |= Dim;
    } else if (code == 3) {
      pen_.attributes |= Italic;
    } else if (code == 4) {
      pen_.attributes |= Underline;
    } else if (code == 5 || code == 6) {
      pen_.attributes |= Blink;
    } else if (code == 7) {
      pen_.attributes |= Reverse;
    } else if (code == 8) {
      pen_.attributes |= Invisible;
    } else if (code == 21 || code == 22) {
      pen_.attributes &= static_cast<std::uint8_t>(~(Bold | Dim));
    } else if (code == 23) {
      pen_.attributes &= static_cast<std::uint8_t>(~Italic);
    } else if (code == 24) {
      pen_.attributes &= static_cast<std::uint8_t>(~Underline);
    } else if (code == 25) {
      pen_.attributes &= static_cast<std::uint8_t>(~Blink);
    } else if (code == 27) {
      pen_.attributes &= static_cast<std::uint8_t>(~Reverse);
    } else if (code == 28) {
      pen_.attributes &= static_cast<std::uint8_t>(~Invisible);
    } else if (code >= 30 && code <= 37) {
      pen_.foreground = indexed(code - 30);
    } else if (code == 38) {
      extendedColour(i, pen_.foreground);
    } else if (code == 39) {
      pen_.foreground = {};
    } else if (code >= 40 && code <= 47) {
      pen_.background = indexed(code - 40);
    } else if (code == 48) {
      extendedColour(i, pen_.background);
    } else if (code == 49) {
      pen_.background = {};
    } else if (code >= 90 && code <= 97) {
      pen_.foreground = indexed(code - 90 + 8);
    } else if (code >= 100 && code <= 107) {
      pen_.background = indexed(code - 100 + 8);
    } else {
      noteUnknown("SGR " + std::to_string(code));
    }
  }
}

void TerminalEmulator::osc() {
  std::string text = std::move(sequence_);
  sequence_.clear();
  std::vector<std::string_view> parts = split(text, ';');
  int command = readNumber(parts[0], -1);
  if (command == 4) {
    for (std::size_t i = 1; i + 1 < parts.size(); i += 2) {
      int index = readNumber(parts[i], -1);
      std::uint32_t rgb = 0;
      if (index < 0 || index > 255 || !readColourSpecification(parts[i + 1], rgb)) {
        noteUnknown("\x1b]" + text);
        return;
      }
      palette_[static_cast<std::size_t>(index)] = rgb;
    }
  } else if (command == 104) {
    const std::array<std::uint32_t, 256> standard = xtermPalette();
    if (parts.size() == 1 || (parts.size() == 2 && parts[1].empty())) {
      palette_ = standard;
    } else {
      for (std::size_t i = 1; i < parts.size(); ++i) {
        int index = readNumber(parts[i], -1);
        if (index >= 0 && index <= 255) {
          palette_[static_cast<std::size_t>(index)] = standard[static_cast<std::size_t>(index)];
        }
      }
    }
  } else if (command == 0 || command == 1 || command == 2 || (command >= 10 && command <= 19) ||
             (command >= 110 && command <= 119)) {
    // titles and the default colours' queries and settings are not compared
  } else {
    noteUnknown("\x1b]" + text);
  }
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

}  // namespace tolm::bench
