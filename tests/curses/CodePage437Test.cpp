#include "console/curses/CodePage437.h"

#include <gtest/gtest.h>

#include <set>

namespace tolm {
namespace {

TEST(CodePage437, ShowsEachCodeAsItsGlyph) {
  struct Case {
    int code;
    char32_t glyph;
  };
  for (Case c : {Case{0, U' '}, {1, U'☺'},   {13, U'♪'},  {21, U'§'},  {31, U'▼'},
                 {32, U' '},    {65, U'A'},  {126, U'~'}, {127, U'⌂'}, {128, U'Ç'},
                 {158, U'₧'},   {176, U'░'}, {179, U'│'}, {196, U'─'}, {205, U'═'},
                 {219, U'█'},   {224, U'α'}, {230, U'µ'}, {254, U'■'}, {255, U'\u00A0'}}) {
    EXPECT_EQ(unicodeOf(static_cast<std::uint8_t>(c.code)), c.glyph) << "code " << c.code;
  }
}

TEST(CodePage437, GivesEveryCodeItsOwnGlyph) {
  // Only 0 and 32 are both blanks; a shifted or repeated row of the table shows up here.
  std::set<char32_t> glyphs;
  for (int code = 0; code < 256; ++code) glyphs.insert(unicodeOf(static_cast<std::uint8_t>(code)));
  EXPECT_EQ(glyphs.size(), 255u);
}

TEST(CodePage437, TypedCharactersMapBackToTheirCodes) {
  for (int code = 128; code < 256; ++code) {
    EXPECT_EQ(typedCodeOf(unicodeOf(static_cast<std::uint8_t>(code))), code) << "code " << code;
  }
  struct Case {
    char32_t typed;
    std::optional<std::uint8_t> code;
  };
  for (Case c : {Case{U'a', 97},
                 {U' ', 32},
                 {U'~', 126},
                 {U'§', 21},
                 {U'μ', 230},
                 {U'β', 225},
                 {U'☺', std::nullopt},
                 {U'⌂', std::nullopt},
                 {U'€', std::nullopt},
                 {U'\x1B', std::nullopt},
                 {U'\x7F', std::nullopt},
                 {U'\U0001F600', std::nullopt}}) {
    EXPECT_EQ(typedCodeOf(c.typed), c.code) << "U+" << std::hex << static_cast<int>(c.typed);
  }
}

TEST(CodePage437, FallsBackToPrintableAsciiAndLineDrawing) {
  for (int code = 0; code < 256; ++code) {
    char ascii = glyphFallback(static_cast<std::uint8_t>(code)).ascii;
    EXPECT_TRUE(ascii >= 32 && ascii < 127) << "code " << code;
  }
  for (int code = 32; code < 127; ++code) {
    EXPECT_EQ(glyphFallback(static_cast<std::uint8_t>(code)).ascii, code);
  }
  for (int code = 176; code <= 218; ++code) {
    EXPECT_NE(glyphFallback(static_cast<std::uint8_t>(code)).lineDrawing, LineDrawing::None)
        << "code " << code;
  }
  EXPECT_EQ(glyphFallback(201).lineDrawing, LineDrawing::UpperLeft);   // ╔
  EXPECT_EQ(glyphFallback(188).lineDrawing, LineDrawing::LowerRight);  // ╝
  EXPECT_EQ(glyphFallback(197).lineDrawing, LineDrawing::Cross);       // ┼
}

}  // namespace
}  // namespace tolm
