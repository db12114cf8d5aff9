#pragma once

#include <cstdint>
#include <string>

#include "console/TextConsole.h"

namespace tolm {

// A colour in 8-bit red, green and blue.
struct Rgb {
  int red = 0, green = 0, blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A 6-bit palette level (0 to 63) spread over 0 to 255 as the display's converter does.
int eightBitLevel(int level);
Rgb rgbOf(const PaletteLevels& levels);

// The 0-to-1000 value that curses turns back into exactly eightBitLevel(level).
int cursesLevel(int level);

// The colour as one direct-colour value 0xRRGGBB. Values below 8 would be taken for palette
// indices, so black and its nearest blues come out a shade lighter.
std::int32_t directColour(const PaletteLevels& levels);

// The nearest of the fixed colours 16 to 255 of a 256-colour terminal.
int nearestOf256(const PaletteLevels& levels);

// The nearest of a 16- or 8-colour terminal's colours (ANSI order: black, red, green, yellow,
// blue, magenta, cyan, white, then the bright ones), taken at their usual levels.
int nearestOfBasic(const PaletteLevels& levels, int count);

// The sequence that sets a terminal colour to the given levels (OSC 4).
std::string setColourSequence(int index, const PaletteLevels& levels);
// The sequence that gives every terminal colour its default back (OSC 104).
std::string resetColoursSequence();

}  // namespace tolm
