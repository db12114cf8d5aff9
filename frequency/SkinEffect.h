#pragma once

#include <complex>

namespace tolm::frequency {

// The permeability of free space in ohm·s per mm (henries per mm).
inline constexpr double mu0PerMm = 4e-10 * 3.14159265358979323846;

// The skin depth in mm of a conductor of resistivity rho (ohm·mm) at f Hz: sqrt(rho/(pi f mu0)).
double skinDepth(double rho, double f);

// The internal impedance in ohm per mm of an isolated straight round wire of radius a (mm) at
// f Hz, the exact solution of the diffusion equation in the wire: (k·rho/2πa)·I0(ka)/I1(ka) with
// k = (1 + j)/δ (Ramo, Whinnery and Van Duzer, Fields and Waves in Communication Electronics,
// sec. 5.12). Its real part is the AC resistance, its imaginary part ω times the internal
// inductance; at f = 0 it is rho/πa² and 0.
std::complex<double> roundWireImpedance(double rho, double a, double f);

// I0(x)/I1(x)·x/2 for a complex x, which tends to 1 as x -> 0: power series for |x| < 17, the
// asymptotic expansion beyond (both to about 1E-13).
std::complex<double> besselRatio(std::complex<double> x);

}  // namespace tolm::frequency
