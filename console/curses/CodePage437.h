#pragma once

#include <cstdint>
#include <optional>

namespace tolm {

// The Unicode character showing each code-page-437 code, 0 and 255 as blanks.
char32_t unicodeOf(std::uint8_t code);

// The code-page-437 code of a character typed at the keyboard: printable ASCII as itself, the
// section sign as 21 and the characters of codes 128 to 255 as their codes; nothing for the rest.
std::optional<std::uint8_t> typedCodeOf(char32_t character);

// The terminal's line-drawing characters a code can fall back to where the locale cannot show
// its glyph.
enum class LineDrawing : std::uint8_t {
  None,
  Board,
  Block,
  HorizontalLine,
  VerticalLine,
  UpperLeft,
  UpperRight,
  LowerLeft,
  LowerRight,
  LeftTee,
  RightTee,
  TopTee,
  BottomTee,
  Cross,
  Degree,
  PlusMinus,
  Bullet,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  LessEqual,
  GreaterEqual,
  Pi,
  Sterling,
};

struct GlyphFallback {
  LineDrawing lineDrawing = LineDrawing::None;
  char ascii = ' ';  // printable ASCII, used where the line-drawing set is missing too
};

GlyphFallback glyphFallback(std::uint8_t code);

}  // namespace tolm
