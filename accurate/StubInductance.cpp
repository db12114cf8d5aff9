#include <cmath>
#include <numbers>

#include "accurate/AccurateMethods.h"
#include "accurate/ModelFailure.h"
#include "accurate/ModelInputs.h"
#include "accurate/ParallelFilaments.h"
#include "accurate/StraightWire.h"

namespace tolm::accurate {

// Partial inductances: the legs are the line's length l on axes D = s + d apart, the bar joins
// those axes; a leg and the bar are at right angles and share no flux. At high frequency the
// current of each leg crowds to the side facing the other: the two-wire line's arcosh(D/d) takes
// the place of the ln(2D/d) that two filaments give (the ends are left as they are).
Inductance stubInductance(double l, double s, double d) {
  checkModelInput(StructureId::Stub, "l", l);
  checkModelInput(StructureId::Stub, "s", s);
  checkModelInput(StructureId::Stub, "d", d);
  const double D = s + d;
  const Inductance leg = straightWireInductance(l, d / 2);
  const Inductance bar = straightWireInductance(D, d / 2);
  const double legsMutual = parallelFilamentsMutual(l, D);
  const double proximity = mu0 / std::numbers::pi * l * (std::log(2 * D / d) - std::acosh(D / d));
  return {2 * leg.low + bar.low - 2 * legsMutual,
          2 * leg.high + bar.high - 2 * legsMutual - proximity};
}

}  // namespace tolm::accurate
