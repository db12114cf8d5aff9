#pragma once

#include <string>

#include "console/TextConsole.h"
#include "formulas/Calculations.h"
#include "structures/DesignValues.h"
#include "structures/StructureId.h"

namespace tolm {

// The row below the panels that the main screen leaves blank. Value entry never writes it: an
// entry at the bottom prompt (row 25) ends there without writing, and "Redo from start" and
// Overflow take the rows below it.
inline constexpr int accurateLineRow = 26;

// The accurate inductance of the panel just calculated, from its inputs as entered, at both
// frequency limits, and the classic formula's error in percent of the low-frequency figure where
// the panel shows a classic result; or why the accurate methods give none. At most 80 columns.
std::string accurateLineText(StructureId panel, const DesignValues& entered,
                             const DesignValues& calculated, const CalculationOutcome& outcome);

// Shows that line on its row, blanks to its end.
void showAccurateLine(TextConsole& console, StructureId panel, const DesignValues& entered,
                      const DesignValues& calculated, const CalculationOutcome& outcome);

}  // namespace tolm
