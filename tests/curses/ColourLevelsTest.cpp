#include "console/curses/ColourLevels.h"

#include <gtest/gtest.h>

namespace tolm {
namespace {

TEST(ColourLevels, SpreadsSixBitLevelsOverTheFullRange) {
  struct Case {
    int level, eightBit;
  };
  for (Case c :
       {Case{0, 0}, {1, 4}, {16, 65}, {21, 85}, {40, 162}, {42, 170}, {50, 203}, {63, 255}}) {
    EXPECT_EQ(eightBitLevel(c.level), c.eightBit) << "level " << c.level;
  }
}

TEST(ColourLevels, CursesValuesLandOnTheExactLevel) {
  // The terminal gets value * 255 / 1000, truncated.
  for (int level = 0; level < 64; ++level) {
    int value = cursesLevel(level);
    EXPECT_GE(value, 0);
    EXPECT_LE(value, 1000);
    EXPECT_EQ(value * 255 / 1000, eightBitLevel(level)) << "level " << level;
  }
}

TEST(ColourLevels, DirectColourIsExactButNeverAPaletteIndex) {
  EXPECT_EQ(directColour({42, 42, 42}), 0xAAAAAA);
  EXPECT_EQ(directColour({0, 0, 40}), 0x0000A2);
  EXPECT_EQ(directColour({50, 50, 0}), 0xCBCB00);
  for (std::uint8_t blue = 0; blue < 64; ++blue) {
    std::int32_t value = directColour({0, 0, blue});
    EXPECT_GE(value, 8) << "blue " << int(blue);
    EXPECT_EQ(value & 0xFF, eightBitLevel(blue));
  }
  std::int32_t black = directColour({});
  EXPECT_LE(black >> 16, 1);
  EXPECT_LE(black >> 8 & 0xFF, 1);
}

TEST(ColourLevels, NearestFixedColours) {
  struct Case {
    PaletteLevels levels;
    int of256, of16, of8;
  };
  for (const Case& c : {
           Case{{0, 0, 0}, 16, 0, 0},
           {{63, 63, 63}, 231, 15, 7},
           {{42, 42, 42}, 248, 7, 7},
           {{0, 0, 42}, 19, 4, 4},    // PC blue is ANSI colour 4
           {{42, 21, 0}, 130, 3, 3},  // brown
           {{50, 50, 0}, 184, 11, 3},
           {{63, 21, 21}, 203, 9, 3},
       }) {
    EXPECT_EQ(nearestOf256(c.levels), c.of256);
    EXPECT_EQ(nearestOfBasic(c.levels, 16), c.of16);
    EXPECT_EQ(nearestOfBasic(c.levels, 8), c.of8);
  }
}

TEST(ColourLevels, PaneSequences) {
  EXPECT_EQ(setColourSequence(14, {50, 50, 0}), "\033]4;14;rgb:cb/cb/00\033\\");
  EXPECT_EQ(setColourSequence(0, {0, 0, 40}), "\033]4;0;rgb:00/00/a2\033\\");
  EXPECT_EQ(resetColoursSequence(), "\033]104\033\\");
}

}  // namespace
}  // namespace tolm
