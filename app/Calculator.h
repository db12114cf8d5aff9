#pragma once

#include "app/Services.h"

namespace tolm {

// Starts the calculator: loads the values file, draws the main screen and dispatches keys. Any
// failure abandons what was going on; the main screen is rebuilt from the record as it stands and
// the dispatch goes on at the menu level, as often as failures come. Leaves only by an exception
// that is not a Failure, such as ProgramEnd after the values are saved.
[[noreturn]] void runCalculator(Services& services);

}  // namespace tolm
