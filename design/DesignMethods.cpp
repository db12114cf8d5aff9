#include "accurate/StructureInductance.h"
#include "design/DesignFigures.h"

namespace tolm {

// The accurate figure at low frequency: a coil is wanted for the inductance it has where its wire
// carries the current evenly.
InductanceMethods inductanceMethods() {
  return {[](StructureId structure, const DesignValues& values) {
            return accurate::structureInductance(structure, values).low;
          },
          classicInductance};
}

}  // namespace tolm
