#define NCURSES_WIDECHAR 1
#include "console/curses/TerminalGlyphs.h"

#include <curses.h>

#include <climits>
#include <cwchar>

#include "console/curses/CodePage437.h"

namespace tolm {

namespace {

bool showable(wchar_t character) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  return std::wcrtomb(bytes, character, &state) != static_cast<std::size_t>(-1) &&
         wcwidth(character) == 1;
}

chtype lineDrawingOf(LineDrawing kind) {
  switch (kind) {
    case LineDrawing::Board:
      return ACS_CKBOARD;
    case LineDrawing::Block:
      return ACS_BLOCK;
    case LineDrawing::HorizontalLine:
      return ACS_HLINE;
    case LineDrawing::VerticalLine:
      return ACS_VLINE;
    case LineDrawing::UpperLeft:
      return ACS_ULCORNER;
    case LineDrawing::UpperRight:
      return ACS_URCORNER;
    case LineDrawing::LowerLeft:
      return ACS_LLCORNER;
    case LineDrawing::LowerRight:
      return ACS_LRCORNER;
    case LineDrawing::LeftTee:
      return ACS_LTEE;
    case LineDrawing::RightTee:
      return ACS_RTEE;
    case LineDrawing::TopTee:
      return ACS_TTEE;
    case LineDrawing::BottomTee:
      return ACS_BTEE;
    case LineDrawing::Cross:
      return ACS_PLUS;
    case LineDrawing::Degree:
      return ACS_DEGREE;
    case LineDrawing::PlusMinus:
      return ACS_PLMINUS;
    case LineDrawing::Bullet:
      return ACS_BULLET;
    case LineDrawing::LeftArrow:
      return ACS_LARROW;
    case LineDrawing::RightArrow:
      return ACS_RARROW;
    case LineDrawing::UpArrow:
      return ACS_UARROW;
    case LineDrawing::DownArrow:
      return ACS_DARROW;
    case LineDrawing::LessEqual:
      return ACS_LEQUAL;
    case LineDrawing::GreaterEqual:
      return ACS_GEQUAL;
    case LineDrawing::Pi:
      return ACS_PI;
    case LineDrawing::Sterling:
      return ACS_STERLING;
    case LineDrawing::None:
      break;
  }
  return 0;
}

bool blank(std::uint8_t code) {
  return code == 0 || code == ' ' || code == 255;
}

}  // namespace

void TerminalGlyphs::setUp() {
  for (int code = 0; code < 256; ++code) {
    auto byte = static_cast<std::uint8_t>(code);
    auto character = static_cast<wchar_t>(unicodeOf(byte));
    Glyph& glyph = glyphs_[byte];
    if (showable(character)) {
      glyph.character = character;
      continue;
    }
    GlyphFallback fallback = glyphFallback(byte);
    chtype lineDrawing = lineDrawingOf(fallback.lineDrawing);
    glyph.character = 0;
    glyph.fallback = lineDrawing != 0 ? lineDrawing : static_cast<unsigned char>(fallback.ascii);
  }
  lowerHalf_ = showable(L'\u2584') ? L'\u2584' : 0;
}

void TerminalGlyphs::draw(int line, int column, const CellLook& look, short pair) const {
  const Glyph* glyph = &glyphs_[look.character];
  attr_t attributes = A_NORMAL;
  wchar_t lowerHalf[] = {lowerHalf_, 0};
  const wchar_t* wide = nullptr;
  if (look.mark == CursorMark::WholeCell) {
    attributes = A_REVERSE;
  } else if (look.mark == CursorMark::LowerHalf) {
    // A blank cell shows its lower half in the text colour; a glyph is underlined.
    if (blank(look.character) && lowerHalf_ != 0) {
      wide = lowerHalf;
    } else {
      attributes = A_UNDERLINE;
    }
  }
  wchar_t character[] = {glyph->character, 0};
  if (wide == nullptr && glyph->character != 0) wide = character;
  if (wide != nullptr) {
    cchar_t cell;
    setcchar(&cell, wide, attributes, pair, nullptr);
    mvadd_wch(line, column, &cell);
  } else {
    mvaddch(line, column, static_cast<chtype>(glyph->fallback) | attributes | COLOR_PAIR(pair));
  }
}

}  // namespace tolm
