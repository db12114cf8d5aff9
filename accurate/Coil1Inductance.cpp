#include "accurate/AccurateMethods.h"
#include "accurate/CoaxialWinding.h"
#include "accurate/ModelFailure.h"
#include "accurate/ModelInputs.h"
#include "accurate/TurnCount.h"

namespace tolm::accurate {

// The turns are rings on the mean diameter Di + d at axial steps of d; a fractional last turn
// follows at the next step. The sum over the turns is exact for one turn and stays so for fat
// wire, where the current sheet's corrections (coil1CurrentSheetInductance) lose accuracy.
Inductance coil1Inductance(double Di, double d, double N) {
  checkModelInput(StructureId::Coil1, "Di", Di);
  checkModelInput(StructureId::Coil1, "d", d);
  const auto [whole, fraction] = countTurns(N);
  CoaxialWinding winding{(Di + d) / 2, d, d, d / 2, whole > 0 ? 1 : 0, whole, {}};
  if (fraction > 0) winding.rows.push_back({0, whole, 1, fraction});
  return windingInductance(winding);
}

}  // namespace tolm::accurate
