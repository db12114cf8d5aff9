#include "accurate/StructureInductance.h"

#include <cmath>

#include "accurate/AccurateMethods.h"
#include "structures/Failure.h"

namespace tolm::accurate {
namespace {

Inductance methodOf(StructureId structure, const AccurateInputs& in) {
  switch (structure) {
    case StructureId::Wire:
      return wireInductance(in.l, in.d);
    case StructureId::Stub:
      return stubInductance(in.l, in.s, in.d);
    case StructureId::Loop:
      return loopInductance(in.Di, in.d, in.N);
    case StructureId::Spiral:
      return spiralInductance(in.Do, in.s, in.d, in.N);
    case StructureId::Coil1:
      return coil1Inductance(in.Di, in.d, in.N);
    case StructureId::Coil2:
      return coil2Inductance(in.Di, in.d, in.l, in.N);
  }
  return {};
}

}  // namespace

Inductance structureInductance(StructureId structure, const AccurateInputs& inputs) {
  const Inductance inductance = methodOf(structure, inputs);
  if (!std::isfinite(inductance.low) || !std::isfinite(inductance.high))
    throw Failure(FailureKind::Overflow);
  return inductance;
}

Inductance structureInductance(StructureId structure, const DesignValues& inputs) {
  return structureInductance(structure, inputsOf(structure, inputs));
}

}  // namespace tolm::accurate
