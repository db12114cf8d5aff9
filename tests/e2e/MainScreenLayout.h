#pragma once

#include <string>
#include <vector>

namespace tolm::e2e {

// A text placed at a row and column (1-based) of the screen.
struct Placed {
  int row;
  int column;
  std::string text;
};

std::string repeat(std::string_view piece, int times);

// The main screen of a fresh start, every value zero, at the menu level.
std::vector<std::string> freshMainScreen();

// The rows with the texts written over them, cell by cell.
std::vector<std::string> withTexts(std::vector<std::string> rows, const std::vector<Placed>& texts);

// Where the main screen's selection stands: "blank" (nothing shown), "menu" (the title underline
// and no marker), "panel N" (exactly panel N's marker), or a description of anything else.
std::string selectionShown(const std::vector<std::string>& rows);

}  // namespace tolm::e2e
