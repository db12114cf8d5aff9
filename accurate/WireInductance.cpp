#include "accurate/AccurateMethods.h"
#include "accurate/ModelFailure.h"
#include "accurate/ModelInputs.h"
#include "accurate/StraightWire.h"

namespace tolm::accurate {

Inductance wireInductance(double l, double d) {
  checkModelInput(StructureId::Wire, "l", l);
  checkModelInput(StructureId::Wire, "d", d);
  return straightWireInductance(l, d / 2);
}

}  // namespace tolm::accurate
