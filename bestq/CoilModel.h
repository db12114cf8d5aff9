#pragma once

#include <functional>

#include "structures/DesignValues.h"
#include "structures/StructureId.h"

namespace tolm {

// A winding the search may build: the structure's inputs as tolm calc takes them (the turns
// included) and the distance between turn centres, at least the wire's diameter.
struct CoilCandidate {
  StructureId structure = StructureId::Coil1;
  DesignValues values;
  double pitch = 0;  // mm
};

// What a winding is at its working frequency, and its size.
struct CoilFigures {
  double inductance = 0;     // nH, the series L at f (not the apparent L near resonance)
  double resistance = 0;     // ohm, the series R at f
  double selfResonance = 0;  // Hz
  double wireLength = 0;     // mm, without leads
  double windingLength = 0;  // mm, along the axis
  double outerDiameter = 0;  // mm
};

// The search knows the physics only through this: a candidate and a frequency in Hz to its
// figures. Throws Failure where the model cannot describe the candidate.
using CoilModel = std::function<CoilFigures(const CoilCandidate&, double frequency)>;

}  // namespace tolm
