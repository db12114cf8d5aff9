#pragma once

#include <optional>

namespace tolm::frequency {

// The speed of light in mm/s and the permittivity of free space in pF/mm.
inline constexpr double lightSpeed = 299792458e3;
inline constexpr double epsilon0 = 8.8541878128e-3;

// Where a structure stops being an inductor: its self-capacitance (where a model gives one) and
// its self-resonant frequency. `estimate` marks figures of a model that no published measurement
// validates; `bound` marks a resonance that is only an upper bound.
struct SelfResonance {
  std::optional<double> C_pF;
  bool capacitanceEstimate = false;
  double SRF_Hz = 0;
  bool resonanceEstimate = false;
  bool resonanceBound = false;
};

// Knight's self-capacitance of a one-layer solenoid of diameter D (to the wire centres), length
// l and pitch p (mm), eq. 9.14 of "The self-resonance and self-capacitance of solenoid coils"
// (2016): C = (4 eps0 epsx / π)·l·[1 + kc·(1 + epsi/epsx)/2] / cos²ψ with
// kc = 0.717439 (D/l) + 0.933048 (D/l)^1.5 + 0.106 (D/l)² and the pitch angle sin ψ = p/πD; air
// outside (epsx = 1), the former's permittivity epsi inside.
double knightCapacitance(double D, double l, double p, double epsFormer);

// Knight's helical velocity factor of a free solenoid at its first self-resonance (same paper,
// sec. 9: the sheath helix of Ollendorff's function in the coil's effective permittivity, loaded
// by its end capacitances); the resonance is VF·c / (2·wire length).
double knightVelocityFactor(double lengthOverDiameter, double epsFormer);

// The capacitance of two touching turns of wire of conductor diameter d and insulated diameter
// p > d (insulation of relative permittivity epsIns), per mm of turn (Massarini and
// Kazimierczuk, "Self-capacitance of inductors", IEEE Trans. Power Electronics 12(4), 1997):
// eps0·[epsr·θ/ln(p/d) + cot(θ/2) - cot(π/12)] with θ = arccos(1 - ln(p/d)/epsr).
double touchingTurnsCapacitancePerMm(double d, double p, double epsIns);

// The capacitance per mm of two parallel round wires of diameter d, their axes D apart, in air:
// π eps0 / arcosh(D/d).
double parallelWiresCapacitancePerMm(double d, double D);

}  // namespace tolm::frequency
