// The floor of the benchmark: curses started as the program starts it, the first main screen
// drawn once from a fixed buffer, then nothing until a key ends it. What the program writes
// beyond this is what its own work costs.
#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <clocale>
#include <cwchar>

#include "bench/FirstScreen.h"

namespace {

using tolm::bench::firstScreen;
using tolm::bench::firstScreenPalette;
using tolm::bench::screenColumns;
using tolm::bench::screenRows;

// Rounded up, so that the terminal's 8-bit level, rounded down from it, is the one meant.
short cursesLevel(int eightBit) {
  return static_cast<short>((eightBit * 1000 + 254) / 255);
}

short pairOf(int colour) {
  return static_cast<short>(colour + 1);
}

void setUpColours() {
  start_color();
  for (short index = 0; index < 16; ++index) {
    const tolm::bench::Rgb& rgb = firstScreenPalette()[static_cast<std::size_t>(index)];
    init_color(index, cursesLevel(rgb.red), cursesLevel(rgb.green), cursesLevel(rgb.blue));
    init_pair(pairOf(index), index, 0);
  }
}

void drawFirstScreen() {
  bkgdset(' ' | COLOR_PAIR(pairOf(0)));
  erase();
  for (int row = 0; row < screenRows; ++row) {
    for (int column = 0; column < screenColumns; ++column) {
      const tolm::bench::ScreenCell& cell =
          firstScreen()[static_cast<std::size_t>(row * screenColumns + column)];
      wchar_t text[2] = {static_cast<wchar_t>(cell.character), L'\0'};
      cchar_t glyph;
      setcchar(&glyph, text, A_NORMAL, pairOf(cell.colour), nullptr);
      mvadd_wch(row, column, &glyph);
    }
  }
  refresh();
}

}  // namespace

int main() {
  std::setlocale(LC_ALL, "");
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) return 1;
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  leaveok(stdscr, TRUE);
  curs_set(0);
  setUpColours();
  drawFirstScreen();
  wint_t key = 0;
  get_wch(&key);
  endwin();
  delscreen(screen);
  return 0;
}
