#pragma once

#include <optional>
#include <span>
#include <vector>

#include "frequency/Material.h"
#include "frequency/SelfCapacitance.h"
#include "structures/StructureId.h"

namespace tolm::frequency {

// A structure's inputs as the user wrote them, lengths in mm: the fields the structure has
// (l, s, d, Di, Do, N; the others are not read) and the pitch p of the one-layer and multilayer
// coils and the loop (turn centres p apart, at least d; 0 for close winding, p = d).
struct Geometry {
  StructureId structure;
  double l = 0, s = 0, d = 0, Di = 0, Do = 0, N = 0;
  double p = 0;
};

struct Conditions {
  Material material = Material::Copper;
  double T_C = 20;
  double epsFormer = 1;        // relative permittivity inside a one-layer coil (its former)
  double epsInsulation = 3.5;  // of the wire's insulation, (p - d)/2 thick
};

// The figures at one frequency.
struct AtFrequency {
  double f_Hz;
  double L_nH;   // series inductance
  double R_ohm;  // series resistance
  double X_ohm;  // ωL
  double Q;      // ωL/R
  double skinDepth_mm;
  double proximityFactor;  // R over the resistance of the same wire straightened, at f
  // With a self-capacitance: the terminals' Z = (R + jωL) ∥ 1/jωC as an inductance and its Q.
  std::optional<double> apparentL_nH, apparentQ;
  // Touching turns above the frequency where the volume method is converged, or a winding of
  // so many turns that it was solved on fewer cells than the figures converge on.
  bool estimate = false;
};

struct ElectricalFigures {
  double wireLength_mm;  // the turns' circumferences, the stub's legs and bar; no leads
  double R_dc_ohm;       // rho(T)·length / (π d²/4)
  SelfResonance resonance;
  // Touching or nearly touching turns: the highest frequency at which the volume method's
  // figures are converged (within 1 %); above it they are marked as estimates.
  std::optional<double> convergedUpTo_Hz;
  std::vector<AtFrequency> atFrequencies;
};

// The structure's electrical figures at each frequency (Hz, each greater than 0). The ring
// structures are solved as coaxial rings (see RingSolver.h): for δ of at least a twelfth of the
// wire radius (less for turns close together) by the volume method, its cells graded to the
// surface and its resistance and internal inductance scaled to the exact figures of the
// isolated round wire on the same cells; below, by the surface solver, whose surfaces are drawn
// δ/2 inside the wire (Wheeler's incremental-inductance rule), which gives Leontovich's
// resistance with the curvature of the section and the widened gaps. Touching turns (gaps below
// a tenth of d) take the volume method at every frequency. The straight wire is the exact
// Bessel-function solution; the stub's legs are the two-wire line solved in two dimensions, its
// bar an isolated wire. The inductance at DC is the accurate methods' low-frequency figure (the
// loop's: its strands' own, as rings), the field solution giving its change with f.
//
// Throws Failure(OutsideModel, reason) for inputs no model describes, a frequency that is not
// greater than 0 or above 1E+12 Hz, a temperature outside the resistivity law's range, or more
// turns than the field solution takes at a frequency.
// lowInductance_nH, when the caller has it, is the accurate methods' low-frequency figure of the
// same close-wound geometry (not the loop's), which spares computing it again.
ElectricalFigures electricalFigures(const Geometry& geometry, const Conditions& conditions,
                                    std::span<const double> frequencies,
                                    std::optional<double> lowInductance_nH = std::nullopt);

// The accurate low-frequency inductance in nH at the geometry's pitch (the loop's: its strands
// as rings), the figure the electrical figures start from at DC.
double lowFrequencyInductance(const Geometry& geometry);

// The perfect conductor's limit of the structure's inductance in nH: the surface current that
// makes each wire's surface a flux line.
double perfectConductorInductance(const Geometry& geometry);

}  // namespace tolm::frequency
