#pragma once

#include "bestq/CoilModel.h"

namespace tolm {

// The field solver's one-layer coil at a fraction of its cost, for the search: the skin-effect
// model's L and R times the solver's ratios to them, tabulated over d/p, l/D, a/delta and D/d
// (SolverRatios.h) and interpolated linearly in d/p and in the logarithms of the others, each
// held at the ends of its range (l/D 0.25 to 4, a/delta up to 32, D/d 10 to 100); the
// self-resonance by Knight's helical velocity factor, as the solver gives it.
CoilFigures tabulatedSolverCoilFigures(const CoilCandidate& candidate, double frequency);

}  // namespace tolm
