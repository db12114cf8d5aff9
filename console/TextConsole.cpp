#include "console/TextConsole.h"

#include <stdexcept>

#include "structures/Failure.h"
#include "structures/NumberText.h"

namespace tolm {

namespace {

constexpr Cell blankCell{};

// The sixteen colours of a PC text screen: 42 for a colour bit, 21 more for the bright bit,
// and brown (6) with half green.
std::array<PaletteLevels, 16> standardPalette() {
  std::array<PaletteLevels, 16> levels{};
  for (int index = 0; index < 16; ++index) {
    const auto level = [&](int bit) {
      return static_cast<std::uint8_t>(((index & bit) ? 42 : 0) + ((index & 8) ? 21 : 0));
    };
    levels[index] = {level(4), level(2), level(1)};
  }
  levels[6].green = 21;
  return levels;
}

void require(bool condition) {
  if (!condition) throw Failure(FailureKind::IllegalFunctionCall);
}

// Codes that act instead of showing their glyph when printed as text.
constexpr std::uint8_t bell = 7, tab = 9, lineFeed = 10, home = 11, formFeed = 12,
                       carriageReturn = 13, cursorRight = 28, cursorLeft = 29, cursorUp = 30,
                       cursorDown = 31;

}  // namespace

TextConsole::TextConsole(ConsolePort& port) : port_(port), palette_(standardPalette()) {}

void TextConsole::setScreenMode() {
  if (modeActive_) return;
  modeActive_ = true;
  for (int row = 1; row <= rows; ++row) blankRow(row);
  const auto levels = standardPalette();
  if (palette_ != levels) {
    palette_ = levels;
    ++revision_;
  }
  areaTop_ = 1;
  areaBottom_ = 29;
  textColour_ = 15;
  cursorRow_ = 1;
  cursorColumn_ = 1;
}

void TextConsole::clearScreen(ClearForm form) {
  if (form == ClearForm::LastRow) {
    blankRow(rows);
  } else {
    for (int row = 1; row <= rows; ++row) blankRow(row);
  }
  cursorRow_ = areaTop_;
  cursorColumn_ = 1;
}

void TextConsole::setPaletteEntry(int index, std::int32_t colour) {
  require(index >= 0 && index < 16);
  require(colour == -1 || (colour >= 0 && (colour & ~0x3F3F3F) == 0));
  if (colour == -1) return;
  const PaletteLevels levels{static_cast<std::uint8_t>(colour & 0xFF),
                             static_cast<std::uint8_t>((colour >> 8) & 0xFF),
                             static_cast<std::uint8_t>((colour >> 16) & 0xFF)};
  if (palette_[index] != levels) {
    palette_[index] = levels;
    ++revision_;
  }
}

void TextConsole::setTextColour(int index) {
  require(index >= 0 && index < 16);
  textColour_ = index;
}

void TextConsole::setTextArea(int top, int bottom) {
  require(top >= 1 && top <= bottom && bottom <= rows);
  areaTop_ = top;
  areaBottom_ = bottom;
  cursorRow_ = top;
  cursorColumn_ = 1;
}

void TextConsole::moveCursor(int row, int column) {
  require((row >= areaTop_ && row <= areaBottom_) || row == rows);
  require(column >= 1 && column <= columns);
  cursorRow_ = row;
  cursorColumn_ = column;
}

void TextConsole::printText(std::string_view text) {
  if (text.empty()) return;
  if (cursorColumn_ != 1 && text.size() > static_cast<std::size_t>(columns + 1 - cursorColumn_)) {
    endLine();
  }
  printCharacters(text);
}

void TextConsole::printFormatted(std::string_view numberTemplate,
                                 std::initializer_list<float> values) {
  printCharacters(expandTemplate(numberTemplate, values));
}

void TextConsole::endLine() {
  takeNewRow();
}

void TextConsole::printCharacter(std::uint8_t character) {
  if (cursorColumn_ > columns) takeNewRow();
  Cell& target = cells_[cursorRow_ - 1][cursorColumn_ - 1];
  const Cell drawn{character, static_cast<std::uint8_t>(textColour_)};
  if (target != drawn) {
    target = drawn;
    ++revision_;
  }
  ++cursorColumn_;
}

void TextConsole::printCharacters(std::string_view text) {
  for (const char c : text) {
    const auto code = static_cast<std::uint8_t>(c);
    switch (code) {
      case bell:
        beep();
        break;
      case tab:
        do printCharacter(' ');
        while (cursorColumn_ <= columns && (cursorColumn_ - 1) % 8 != 0);
        break;
      case lineFeed:
      case carriageReturn:
        endLine();
        break;
      case home:
        cursorRow_ = areaTop_;
        cursorColumn_ = 1;
        break;
      case formFeed:
        clearScreen();
        break;
      case cursorRight:
        if (cursorColumn_ < columns) ++cursorColumn_;
        break;
      case cursorLeft:
        if (cursorColumn_ > 1) --cursorColumn_;
        break;
      case cursorUp:
        if (cursorRow_ > areaTop_ && cursorRow_ <= areaBottom_) --cursorRow_;
        break;
      case cursorDown:
        if (cursorRow_ < areaBottom_) ++cursorRow_;
        break;
      default:
        printCharacter(code);
    }
  }
}

void TextConsole::takeNewRow() {
  cursorColumn_ = 1;
  if (cursorRow_ == rows && areaBottom_ < rows) cursorRow_ = areaBottom_;
  if (cursorRow_ == areaBottom_) {
    scrollArea();
  } else {
    ++cursorRow_;
  }
}

void TextConsole::scrollArea() {
  bool moved = false;
  for (int row = areaTop_; row < areaBottom_; ++row) {
    if (cells_[row - 1] != cells_[row]) {
      cells_[row - 1] = cells_[row];
      moved = true;
    }
  }
  if (moved) ++revision_;
  blankRow(areaBottom_);
}

void TextConsole::blankRow(int row) {
  auto& cells = cells_[row - 1];
  for (Cell& cell : cells) {
    if (cell != blankCell) {
      cell = blankCell;
      ++revision_;
    }
  }
}

void TextConsole::setCursorShape(CursorShape shape) {
  if (cursorShape_ == shape) return;
  cursorShape_ = shape;
  ++revision_;
}

void TextConsole::collectWaitingKeys() {
  queueKeys(port_.takeWaitingKeys(*this));
}

void TextConsole::queueKeys(std::vector<KeyCode> keys) {
  for (auto& key : keys) {
    if (!key.empty()) keys_.push_back(std::move(key));
  }
}

KeyCode TextConsole::pollKey() {
  if (keys_.size() < keyQueueLength) collectWaitingKeys();
  if (keys_.empty()) return {};
  KeyCode key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

KeyCode TextConsole::nextKey() {
  for (;;) {
    KeyCode key = pollKey();
    if (!key.empty()) return key;
    queueKeys(port_.awaitKeyPress(*this));
  }
}

void TextConsole::waitForKeyPress() {
  // Keys typed before the wait began must not end it; they stay first in the queue.
  collectWaitingKeys();
  queueKeys(port_.awaitKeyPress(*this));
}

void TextConsole::discardWaitingKeys() {
  collectWaitingKeys();
  keys_.clear();
}

void TextConsole::beep() {
  port_.beep();
}

void TextConsole::pause(std::chrono::milliseconds duration) {
  port_.pause(*this, duration);
}

const Cell& TextConsole::cell(int row, int column) const {
  if (row < 1 || row > rows || column < 1 || column > columns) {
    throw std::out_of_range("no such cell");
  }
  return cells_[row - 1][column - 1];
}

std::string TextConsole::rowText(int row) const {
  if (row < 1 || row > rows) throw std::out_of_range("no such row");
  std::string text;
  text.reserve(columns);
  for (const Cell& c : cells_[row - 1]) text.push_back(static_cast<char>(c.character));
  return text;
}

const PaletteLevels& TextConsole::palette(int index) const {
  if (index < 0 || index >= 16) throw std::out_of_range("no such palette entry");
  return palette_[index];
}

}  // namespace tolm
