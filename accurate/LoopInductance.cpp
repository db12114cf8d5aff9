#include <cmath>

#include "accurate/AccurateMethods.h"
#include "accurate/ModelFailure.h"
#include "accurate/ModelInputs.h"
#include "accurate/RingInductance.h"

namespace tolm::accurate {

// The N turns fill a round bundle of diameter t = sqrt(N)·d (the wires' own cross-section) on the
// mean diameter Di + t, the current spread evenly over it: Maxwell's formula for a coil of
// circular section, N² times the ring formula of the bundle, N at least 1. Each turn's
// internal inductance mu0·R/4 goes at high frequency.
Inductance loopInductance(double Di, double d, double N) {
  checkModelInput(StructureId::Loop, "Di", Di);
  checkModelInput(StructureId::Loop, "d", d);
  checkModelInput(StructureId::Loop, "N", N);
  // Below one turn the bundle would be thinner than its own wire.
  if (N < 1) outsideModel("a loop of fewer than 1 turn is outside the model");
  const double t = std::sqrt(N) * d;
  const double R = (Di + t) / 2;
  const double low = N * N * uniformRingInductance(R, t / 2).low;
  return {low, low - N * mu0 * R / 4};
}

}  // namespace tolm::accurate
