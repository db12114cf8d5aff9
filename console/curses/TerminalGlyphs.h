#pragma once

#include <array>
#include <cstdint>

#include "console/curses/CellLook.h"

namespace tolm {

// Draws cells with the glyphs of the code page: as Unicode characters where the locale can show
// them, else with the terminal's line-drawing characters or plain ASCII.
class TerminalGlyphs {
 public:
  // After setlocale and after curses has started.
  void setUp();
  void draw(int line, int column, const CellLook& look, short pair) const;

 private:
  struct Glyph {
    wchar_t character = L' ';  // 0 where the fallback below is used
    unsigned long fallback = ' ';
  };
  std::array<Glyph, 256> glyphs_{};
  wchar_t lowerHalf_ = 0;
};

}  // namespace tolm
