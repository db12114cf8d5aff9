#include "console/curses/CodePage437.h"

#include <array>

namespace tolm {

namespace {

// Codes 0 to 31 and 127 to 255; 32 to 126 are ASCII.
// clang-format off
constexpr std::array<char32_t, 32> lowGlyphs = {
    U' ', U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',  // 0
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',  // 8
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',  // 16
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',  // 24
};

constexpr std::array<char32_t, 129> highGlyphs = {
    U'\u2302',  // 127
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',  // 128
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',  // 136
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',  // 144
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',  // 152
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',  // 160
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',  // 168
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',  // 176
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',  // 184
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',  // 192
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',  // 200
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',  // 208
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',  // 216
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',  // 224
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',  // 232
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',  // 240
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0',  // 248
};
// clang-format on

using L = LineDrawing;

// clang-format off
constexpr std::array<GlyphFallback, 32> lowFallbacks = {{
    {L::None, ' '}, {L::None, 'o'}, {L::None, 'o'}, {L::None, '*'},  // 0
    {L::None, '*'}, {L::None, '*'}, {L::None, '*'}, {L::Bullet, '*'},  // 4
    {L::None, '#'}, {L::None, 'o'}, {L::None, '#'}, {L::None, '*'},  // 8
    {L::None, '*'}, {L::None, 'd'}, {L::None, 'd'}, {L::None, '*'},  // 12
    {L::None, '>'}, {L::None, '<'}, {L::None, '|'}, {L::None, '!'},  // 16
    {L::None, 'P'}, {L::None, 'S'}, {L::None, '-'}, {L::None, '|'},  // 20
    {L::UpArrow, '^'}, {L::DownArrow, 'v'}, {L::RightArrow, '>'}, {L::LeftArrow, '<'},  // 24
    {L::LowerLeft, 'L'}, {L::None, '-'}, {L::UpArrow, '^'}, {L::DownArrow, 'v'},  // 28
}};

constexpr std::array<GlyphFallback, 129> highFallbacks = {{
    {L::None, '^'},  // 127
    {L::None, 'C'}, {L::None, 'u'}, {L::None, 'e'}, {L::None, 'a'},  // 128
    {L::None, 'a'}, {L::None, 'a'}, {L::None, 'a'}, {L::None, 'c'},  // 132
    {L::None, 'e'}, {L::None, 'e'}, {L::None, 'e'}, {L::None, 'i'},  // 136
    {L::None, 'i'}, {L::None, 'i'}, {L::None, 'A'}, {L::None, 'A'},  // 140
    {L::None, 'E'}, {L::None, 'a'}, {L::None, 'A'}, {L::None, 'o'},  // 144
    {L::None, 'o'}, {L::None, 'o'}, {L::None, 'u'}, {L::None, 'u'},  // 148
    {L::None, 'y'}, {L::None, 'O'}, {L::None, 'U'}, {L::None, 'c'},  // 152
    {L::Sterling, 'L'}, {L::None, 'Y'}, {L::None, 'P'}, {L::None, 'f'},  // 156
    {L::None, 'a'}, {L::None, 'i'}, {L::None, 'o'}, {L::None, 'u'},  // 160
    {L::None, 'n'}, {L::None, 'N'}, {L::None, 'a'}, {L::None, 'o'},  // 164
    {L::None, '?'}, {L::None, '-'}, {L::None, '-'}, {L::None, '%'},  // 168
    {L::None, '%'}, {L::None, '!'}, {L::None, '<'}, {L::None, '>'},  // 172
    {L::Board, ':'}, {L::Board, '%'}, {L::Board, '#'}, {L::VerticalLine, '|'},  // 176
    {L::RightTee, '+'}, {L::RightTee, '+'}, {L::RightTee, '+'}, {L::UpperRight, '+'},  // 180
    {L::UpperRight, '+'}, {L::RightTee, '+'}, {L::VerticalLine, '|'}, {L::UpperRight, '+'},  // 184
    {L::LowerRight, '+'}, {L::LowerRight, '+'}, {L::LowerRight, '+'}, {L::UpperRight, '+'},  // 188
    {L::LowerLeft, '+'}, {L::BottomTee, '+'}, {L::TopTee, '+'}, {L::LeftTee, '+'},  // 192
    {L::HorizontalLine, '-'}, {L::Cross, '+'}, {L::LeftTee, '+'}, {L::LeftTee, '+'},  // 196
    {L::LowerLeft, '+'}, {L::UpperLeft, '+'}, {L::BottomTee, '+'}, {L::TopTee, '+'},  // 200
    {L::LeftTee, '+'}, {L::HorizontalLine, '='}, {L::Cross, '+'}, {L::BottomTee, '+'},  // 204
    {L::BottomTee, '+'}, {L::TopTee, '+'}, {L::TopTee, '+'}, {L::LowerLeft, '+'},  // 208
    {L::LowerLeft, '+'}, {L::UpperLeft, '+'}, {L::UpperLeft, '+'}, {L::Cross, '+'},  // 212
    {L::Cross, '+'}, {L::LowerRight, '+'}, {L::UpperLeft, '+'}, {L::Block, '#'},  // 216
    {L::None, '_'}, {L::None, '#'}, {L::None, '#'}, {L::None, '~'},  // 220
    {L::None, 'a'}, {L::None, 'B'}, {L::None, 'G'}, {L::Pi, 'p'},  // 224
    {L::None, 'S'}, {L::None, 's'}, {L::None, 'u'}, {L::None, 't'},  // 228
    {L::None, 'F'}, {L::None, 'O'}, {L::None, 'O'}, {L::None, 'd'},  // 232
    {L::None, '8'}, {L::None, 'f'}, {L::None, 'e'}, {L::None, 'n'},  // 236
    {L::None, '='}, {L::PlusMinus, '+'}, {L::GreaterEqual, '>'}, {L::LessEqual, '<'},  // 240
    {L::None, '('}, {L::None, ')'}, {L::None, '/'}, {L::None, '~'},  // 244
    {L::Degree, 'o'}, {L::Bullet, '.'}, {L::None, '.'}, {L::None, 'v'},  // 248
    {L::None, 'n'}, {L::None, '2'}, {L::None, '#'}, {L::None, ' '},  // 252
}};
// clang-format on

}  // namespace

char32_t unicodeOf(std::uint8_t code) {
  if (code < 32) return lowGlyphs[code];
  if (code < 127) return code;
  return highGlyphs[code - 127];
}

std::optional<std::uint8_t> typedCodeOf(char32_t character) {
  if (character >= 32 && character < 127) return static_cast<std::uint8_t>(character);
  if (character == U'\u00A7') return 21;
  // Greek beta and mu are typed for the German sharp s and the micro sign that stand for them.
  if (character == U'\u03B2') return 225;
  if (character == U'\u03BC') return 230;
  for (int code = 128; code < 256; ++code) {
    if (highGlyphs[code - 127] == character) return static_cast<std::uint8_t>(code);
  }
  return std::nullopt;
}

GlyphFallback glyphFallback(std::uint8_t code) {
  if (code < 32) return lowFallbacks[code];
  if (code < 127) return {L::None, static_cast<char>(code)};
  return highFallbacks[code - 127];
}

}  // namespace tolm
