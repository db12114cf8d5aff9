#pragma once

#include <variant>

#include "app/Services.h"
#include "console/KeyCode.h"
#include "structures/DesignValues.h"
#include "structures/StructureId.h"

namespace tolm {

// No panel is selected; the title underline is shown.
struct MenuLevel {
  friend bool operator==(const MenuLevel&, const MenuLevel&) = default;
};
// One panel is selected; its marker is shown below its title.
struct PanelLevel {
  StructureId panel;
  friend bool operator==(const PanelLevel&, const PanelLevel&) = default;
};
using DispatchLevel = std::variant<MenuLevel, PanelLevel>;

// Acts on one key at the given level and returns the level to go on at. Failures of the
// operations it calls pass through; saving on F7 ends the program (ProgramEnd).
DispatchLevel dispatchKey(Services& services, DesignValues& values, DispatchLevel level,
                          const KeyCode& key);

// Takes key after key, starting at the menu level, until an exception leaves.
[[noreturn]] void runKeyDispatch(Services& services, DesignValues& values);

}  // namespace tolm
