#include "console/curses/ColourLevels.h"

#include <array>
#include <cstdio>

namespace tolm {

namespace {

// Weighted for the eye, so that a blue is not matched to a grey of the same distance.
long distance(const Rgb& a, const Rgb& b) {
  long red = a.red - b.red, green = a.green - b.green, blue = a.blue - b.blue;
  return 3 * red * red + 4 * green * green + 2 * blue * blue;
}

Rgb colourOf256(int index) {
  if (index >= 232) {
    int grey = 8 + 10 * (index - 232);
    return {grey, grey, grey};
  }
  constexpr std::array<int, 6> cube = {0, 95, 135, 175, 215, 255};
  int n = index - 16;
  return {cube[n / 36], cube[n / 6 % 6], cube[n % 6]};
}

constexpr std::array<Rgb, 16> basicColours = {{
    {0, 0, 0},
    {170, 0, 0},
    {0, 170, 0},
    {170, 85, 0},
    {0, 0, 170},
    {170, 0, 170},
    {0, 170, 170},
    {170, 170, 170},
    {85, 85, 85},
    {255, 85, 85},
    {85, 255, 85},
    {255, 255, 85},
    {85, 85, 255},
    {255, 85, 255},
    {85, 255, 255},
    {255, 255, 255},
}};

}  // namespace

int eightBitLevel(int level) {
  return (level << 2) | (level >> 4);
}

Rgb rgbOf(const PaletteLevels& levels) {
  return {eightBitLevel(levels.red), eightBitLevel(levels.green), eightBitLevel(levels.blue)};
}

int cursesLevel(int level) {
  return (eightBitLevel(level) * 1000 + 254) / 255;
}

std::int32_t directColour(const PaletteLevels& levels) {
  Rgb rgb = rgbOf(levels);
  std::int32_t value = rgb.red << 16 | rgb.green << 8 | rgb.blue;
  return value < 8 ? value | 0x010100 : value;
}

int nearestOf256(const PaletteLevels& levels) {
  Rgb wanted = rgbOf(levels);
  int best = 16;
  for (int index = 17; index < 256; ++index) {
    if (distance(colourOf256(index), wanted) < distance(colourOf256(best), wanted)) best = index;
  }
  return best;
}

int nearestOfBasic(const PaletteLevels& levels, int count) {
  Rgb wanted = rgbOf(levels);
  int best = 0;
  for (int index = 1; index < count && index < 16; ++index) {
    if (distance(basicColours[index], wanted) < distance(basicColours[best], wanted)) best = index;
  }
  return best;
}

std::string setColourSequence(int index, const PaletteLevels& levels) {
  Rgb rgb = rgbOf(levels);
  char text[48];
  std::snprintf(text, sizeof text, "\033]4;%d;rgb:%02x/%02x/%02x\033\\", index, rgb.red, rgb.green,
                rgb.blue);
  return text;
}

std::string resetColoursSequence() {
  return "\033]104\033\\";
}

}  // namespace tolm
