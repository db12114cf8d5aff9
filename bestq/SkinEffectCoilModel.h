#pragma once

#include "bestq/CoilModel.h"

namespace tolm {

// A one-layer coil of copper wire at its working frequency, with the losses of its wire as if it
// were straight and alone:
// - L: the sum over rings at the pitch (the accurate method's), its low-frequency and
//   high-frequency limits weighed by the isolated wire's internal inductance at f;
// - R: the DC resistance of the wire length times the isolated wire's skin-effect factor. The
//   current's crowding between neighbouring turns (the proximity effect) is left out, so R is
//   too low for close pitches, most of all at close winding;
// - the self-resonance from Medhurst's self-capacitance, C = H D pF (D the mean diameter in cm,
//   H = 0.1126 l/D + 0.08 + 0.27 sqrt(D/l), the usual fit of his measured table, Wireless Engineer
//   24, 1947) as the lumped 1 / (2 pi sqrt(L C)): an estimate.
CoilFigures skinEffectCoilFigures(const CoilCandidate& candidate, double frequency);

}  // namespace tolm
