#pragma once

#include <string>
#include <vector>

namespace tolm {

// Where the 80 x 30 grid goes in a terminal of the given size: centred, the origin counted from 0.
struct GridPlacement {
  bool fits = false;
  int top = 0;
  int left = 0;
};

GridPlacement placeGrid(int lines, int columns);

// One line of text at a terminal position counted from 0.
struct PlacedText {
  int line = 0;
  int column = 0;
  std::string text;
  friend bool operator==(const PlacedText&, const PlacedText&) = default;
};

// The notice shown in place of the grid while the terminal is too small for it: the size
// needed, as long a form as fits, centred.
std::vector<PlacedText> sizeNotice(int lines, int columns);

}  // namespace tolm
