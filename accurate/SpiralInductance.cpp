#include "accurate/AccurateMethods.h"
#include "accurate/CoaxialWinding.h"
#include "accurate/ModelFailure.h"
#include "accurate/ModelInputs.h"
#include "accurate/TurnCount.h"

namespace tolm::accurate {

// The turns are coplanar rings on the diameters Do - d - 2i·(s + d), i = 0 .. N - 1; a fractional
// last turn lies on the next diameter inward, an arc.
Inductance spiralInductance(double Do, double s, double d, double N) {
  checkModelInput(StructureId::Spiral, "Do", Do);
  checkModelInput(StructureId::Spiral, "d", d);
  checkModelInput(StructureId::Spiral, "s", s);
  const auto [whole, fraction] = countTurns(N);
  const long long rings = whole + (fraction > 0 ? 1 : 0);
  const double step = s + d;
  const double innermost = (Do - d) / 2 - static_cast<double>(rings - 1) * step;
  // The innermost ring may just reach the axis.
  if (!(innermost >= d / 2 * (1 - 1e-12))) outsideModel("the turns do not fit inside Do");

  // Layer 0 is the innermost whole turn, so that the layers grow outward.
  CoaxialWinding winding{innermost + (fraction > 0 ? step : 0), step, d, d / 2, whole, 1, {}};
  if (fraction > 0) winding.rows.push_back({-1, 0, 1, fraction});
  return windingInductance(winding);
}

}  // namespace tolm::accurate
