#include <cmath>
#include <numbers>

#include "accurate/AccurateMethods.h"
#include "accurate/ModelFailure.h"
#include "accurate/ModelInputs.h"
#include "accurate/ParallelFilaments.h"
#include "accurate/StraightWire.h"

namespace tolm::accurate {

// Partial inductances: the legs are the line's length l on axes D = s + d apart, the bar joins
// those axes; a leg and the bar are at right angles and share no flux. At low frequency each
// term is averaged over the round sections; legs that touch (s = 0) are inside the model. At high
// frequency the current of each leg crowds to the side facing the other: the two-wire line's
// arcosh(D/d) takes the place of the ln(2D/d) that two filaments give (the ends are left as they
// are).
Inductance stubInductance(double l, double s, double d) {
  checkModelInput(StructureId::Stub, "l", l);
  checkModelInput(StructureId::Stub, "s", s);
  checkModelInput(StructureId::Stub, "d", d);
  const double D = s + d, a = d / 2;
  const Inductance leg = straightWireInductance(l, a);
  const Inductance bar = straightWireInductance(D, a);
  const double proximity = mu0 / std::numbers::pi * l * (std::log(2 * D / d) - std::acosh(D / d));
  return {2 * leg.low + bar.low - 2 * parallelWiresMutual(l, D, a),
          2 * leg.high + bar.high - 2 * parallelFilamentsMutual(l, D) - proximity};
}

}  // namespace tolm::accurate
