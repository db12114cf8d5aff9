#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "console/ConsolePort.h"
#include "console/KeyCode.h"

namespace tolm {

// One character cell: a code-page-437 character drawn in a palette index on index 0.
struct Cell {
  std::uint8_t character = ' ';
  std::uint8_t colour = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// Red, green and blue levels, 0 to 63 each.
struct PaletteLevels {
  std::uint8_t red = 0, green = 0, blue = 0;
  friend bool operator==(const PaletteLevels&, const PaletteLevels&) = default;
};

// How the line editor shows its insertion point; the console shows no cursor otherwise.
enum class CursorShape { Hidden, WholeCell, LowerHalf };

enum class ClearForm { Default, Whole, LastRow };  // forms default, 0 and 1

// The 80 x 30 colour text screen and its keyboard, as a plain model. The port shows it and
// feeds it keys; everything else reads and writes only the model.
class TextConsole {
 public:
  static constexpr int rows = 30;
  static constexpr int columns = 80;
  // Keys held at most before the program takes them: a paste or a flood waits in the port and
  // the terminal, and memory stays flat.
  static constexpr std::size_t keyQueueLength = 256;

  explicit TextConsole(ConsolePort& port);

  void setScreenMode();
  void clearScreen(ClearForm form = ClearForm::Default);
  // colour = red + 256 * green + 65536 * blue; -1 leaves the entry unchanged.
  void setPaletteEntry(int index, std::int32_t colour);
  void setTextColour(int index);
  void setTextArea(int top, int bottom);
  void moveCursor(int row, int column);
  void printText(std::string_view text);
  void printFormatted(std::string_view numberTemplate, std::initializer_list<float> values);
  void endLine();
  // Prints one character at the cursor, wrapping and scrolling as any printed text does.
  void printCharacter(std::uint8_t character);

  // The oldest waiting key, or the empty KeyCode; never blocks.
  KeyCode pollKey();
  // As pollKey, but when no key is waiting it shows the screen and blocks until one is.
  // Loops that would poll until a key comes use this, so the program never busy-waits.
  KeyCode nextKey();
  // Returns at the first key press after the call; that key stays queued behind earlier ones.
  void waitForKeyPress();
  // Drops every waiting key.
  void discardWaitingKeys();
  void beep();
  void pause(std::chrono::milliseconds duration);

  void setCursorShape(CursorShape shape);

  // Reading the model back.
  const Cell& cell(int row, int column) const;
  std::string rowText(int row) const;  // the 80 character codes of a row
  int cursorRow() const { return cursorRow_; }
  int cursorColumn() const { return cursorColumn_; }
  int areaTop() const { return areaTop_; }
  int areaBottom() const { return areaBottom_; }
  int textColour() const { return textColour_; }
  bool modeActive() const { return modeActive_; }
  CursorShape cursorShape() const { return cursorShape_; }
  const PaletteLevels& palette(int index) const;
  // Counts every change to the cells, the palette or the cursor shape, so that a test can tell
  // whether anything was drawn.
  std::uint64_t revision() const { return revision_; }

 private:
  void printCharacters(std::string_view text);
  void takeNewRow();
  void scrollArea();
  void blankRow(int row);
  void collectWaitingKeys();
  void queueKeys(std::vector<KeyCode> keys);

  ConsolePort& port_;
  std::array<std::array<Cell, columns>, rows> cells_{};
  std::array<PaletteLevels, 16> palette_{};
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  int areaTop_ = 1;
  int areaBottom_ = 29;
  int textColour_ = 15;
  bool modeActive_ = false;
  CursorShape cursorShape_ = CursorShape::Hidden;
  std::uint64_t revision_ = 0;
  std::deque<KeyCode> keys_;
};

}  // namespace tolm
