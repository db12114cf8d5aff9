#pragma once

#include "console/KeyCode.h"
#include "console/TextConsole.h"
#include "structures/DesignValues.h"
#include "structures/FieldTable.h"
#include "structures/StructureId.h"

namespace tolm {

// The panel's input the key enters, or nullptr when the key is not one of its letters (only the
// single lower-case letter itself is).
const FieldDescription* fieldEnteredBy(StructureId panel, const KeyCode& key);

// Asks for the field's number at the panel's prompt, stores it, shows it, runs the panel's
// calculation and shows its results, then, with showAccurate, the accurate line below the panels.
// key must be one of the panel's letters.
void enterValue(TextConsole& console, DesignValues& values, StructureId panel, const KeyCode& key,
                bool showAccurate = false);

}  // namespace tolm
