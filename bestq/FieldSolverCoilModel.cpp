#include "bestq/FieldSolverCoilModel.h"

#include <array>

#include "frequency/Electrical.h"

namespace tolm {

CoilFigures fieldSolverCoilFigures(const CoilCandidate& candidate, double frequency) {
  const Coil1& coil = candidate.values.coil1;
  frequency::Geometry geometry{.structure = StructureId::Coil1};
  geometry.Di = coil.Di;
  geometry.d = coil.d;
  geometry.N = coil.N;
  geometry.p = candidate.pitch;
  const std::array<double, 1> frequencies = {frequency};
  const frequency::ElectricalFigures figures =
      frequency::electricalFigures(geometry, {}, frequencies);
  const frequency::AtFrequency& at = figures.atFrequencies.front();
  return {.inductance = at.L_nH,
          .resistance = at.R_ohm,
          .selfResonance = figures.resonance.SRF_Hz,
          .wireLength = figures.wireLength_mm,
          .windingLength = double{coil.N} * candidate.pitch,
          .outerDiameter = double{coil.Di} + 2.0 * coil.d};
}

}  // namespace tolm
