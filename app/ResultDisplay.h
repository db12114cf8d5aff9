#pragma once

#include "console/TextConsole.h"
#include "formulas/Calculations.h"
#include "structures/DesignValues.h"
#include "structures/StructureId.h"

namespace tolm {

// Shows what the panel's calculation stored, or asterisks where a guard value is in use or the
// spiral's winding does not fit, then blanks the prompt row.
void showResults(TextConsole& console, const DesignValues& values, StructureId panel,
                 const CalculationOutcome& outcome);

}  // namespace tolm
