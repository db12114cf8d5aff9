#include "console/curses/CellLook.h"

namespace tolm {

CellLook lookAt(const Cell& cell, int row, int column, const CursorPlace& cursor) {
  if (cursor.shape == CursorShape::Hidden || row != cursor.row || column != cursor.column) {
    return {cell.character, cell.colour, CursorMark::None};
  }
  CursorMark mark =
      cursor.shape == CursorShape::WholeCell ? CursorMark::WholeCell : CursorMark::LowerHalf;
  return {cell.character, static_cast<std::uint8_t>(cursor.textColour), mark};
}

CellLook withInkOfBlank(CellLook look, std::uint8_t colourBefore) {
  bool blank = look.character == 0 || look.character == ' ' || look.character == 255;
  if (blank && look.mark == CursorMark::None) look.colour = colourBefore;
  return look;
}

}  // namespace tolm
