#pragma once

#include <cstdint>

#include "console/TextConsole.h"

namespace tolm {

// How the line editor's insertion point marks its cell.
enum class CursorMark : std::uint8_t { None, WholeCell, LowerHalf };

// What one cell of the grid shows on the terminal.
struct CellLook {
  std::uint8_t character = ' ';
  std::uint8_t colour = 0;
  CursorMark mark = CursorMark::None;
  friend bool operator==(const CellLook&, const CellLook&) = default;
};

struct CursorPlace {
  CursorShape shape = CursorShape::Hidden;
  int row = 1;
  int column = 1;
  int textColour = 15;
};

// The look of the cell at row, column (from 1): the cell as drawn, or, at the cursor while one is
// shown, its glyph marked in the text colour. A cursor past column 80 marks no cell.
CellLook lookAt(const Cell& cell, int row, int column, const CursorPlace& cursor);

// A blank shows no ink, so an unmarked one takes the colour of the cell before it in its row:
// the terminal is then told fewer colour changes. Rows start in colour 7, the text's.
constexpr std::uint8_t rowStartColour = 7;
CellLook withInkOfBlank(CellLook look, std::uint8_t colourBefore);

}  // namespace tolm
