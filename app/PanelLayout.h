#pragma once

#include <span>
#include <string>
#include <string_view>

#include "structures/FieldTable.h"
#include "structures/NumberText.h"
#include "structures/StructureId.h"

namespace tolm {

struct ScreenText {
  int row, column;
  std::string_view text;
};

// An input's line in its panel, where value entry also asks for it.
struct InputLine {
  std::string_view symbol;  // the field, as the field table names it
  int row;
  NumberTemplate shown;      // on the main screen
  std::string_view prompt;   // asked with at the panel's prompt
  NumberTemplate echo = {};  // after entry, where it differs from the main screen's line

  NumberTemplate afterEntry() const { return echo.empty() ? shown : echo; }
};

// A result's line in its panel.
struct ResultLine {
  std::string_view symbol;
  int row;
  NumberTemplate shown;              // on the main screen; empty: the main screen leaves it out
  NumberTemplate calculated = {};    // after the calculation, where it differs from shown
  std::string_view asterisks = {};   // in place of the result when there is none to show
  NumberTemplate microhenries = {};  // a coil's inductance above 1000 nH

  NumberTemplate afterCalculation() const { return calculated.empty() ? shown : calculated; }
};

// The title is shown as blanks, the panel's digit, ". ", the structure's title and " :".
struct PanelTitle {
  int row, column, blanks;
};

// Where a panel shows its structure. Value lines, results and the prompt start at its column.
struct PanelLayout {
  StructureId panel;
  PanelTitle title;
  ScreenText marker;
  int column;
  int promptRow;
  std::span<const InputLine> inputs;    // in the order of their rows
  std::span<const ResultLine> results;  // in the order of their rows
};

inline constexpr int topMarkerRow = 5, bottomMarkerRow = 16;

// The six panels, in the order of their digits.
std::span<const PanelLayout> panelLayouts();
const PanelLayout& panelLayout(StructureId panel);

// The panel's line of the input with the symbol, or nullptr.
const InputLine* inputLine(const PanelLayout& layout, std::string_view symbol);

// The field a line of the panel shows.
const FieldDescription& fieldShown(const PanelLayout& layout, std::string_view symbol);

// The title as the main screen shows it, such as " 1. Wire :".
std::string panelTitle(const PanelLayout& layout);

}  // namespace tolm
