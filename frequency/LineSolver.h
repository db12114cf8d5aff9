#pragma once

#include "frequency/CrossSection.h"
#include "frequency/RingSolver.h"

namespace tolm::frequency {

// Per unit length of straight round wire, by the partial-element method in two dimensions: the
// cells of a section are parallel filaments (their mutual inductance per unit length
// -mu0/2π·ln(distance), the logarithm of near cells' distance averaged over both sections), in
// parallel with each other; R in ohm/mm, L in nH/mm.
//
// An isolated wire carrying the current (its inductance then has no meaning beside its change
// with f).
Impedance isolatedWirePerLength(const CrossSection& cells, double rho, double f);
// The two wires of a line, their axes D apart, carrying the current there and back: the loop's
// impedance per unit length of line.
Impedance twoWireLinePerLength(const CrossSection& cells, double D, double rho, double f);

}  // namespace tolm::frequency
