#include "frequency/SelfCapacitance.h"

#include <cmath>
#include <numbers>

#include "accurate/NagaokaCoefficient.h"

namespace tolm::frequency {

namespace {

constexpr double pi = std::numbers::pi;

// Ollendorff's function sqrt(I0 K0 / (I1 K1)) of the sheath helix.
double ollendorff(double x) {
  return std::sqrt(std::cyl_bessel_i(0.0, x) * std::cyl_bessel_k(0.0, x) /
                   (std::cyl_bessel_i(1.0, x) * std::cyl_bessel_k(1.0, x)));
}

}  // namespace

double knightCapacitance(double D, double l, double p, double epsFormer) {
  const double x = D / l;
  const double kc = 0.717439 * x + 0.933048 * std::pow(x, 1.5) + 0.106 * x * x;
  const double sinPsi = p / (pi * D);
  const double cos2 = 1 - sinPsi * sinPsi;
  return 4 * epsilon0 / pi * l * (1 + kc * (1 + epsFormer) / 2) / cos2;
}

double knightVelocityFactor(double lod, double epsFormer) {
  const double epsOutside = 1;
  // The helix's argument at the first resonance, and the effective permittivity the field sees:
  // Nagaoka's coefficient is the share of the flux inside the coil.
  const double x = pi / (2 * lod) + 0.117 * std::exp(-22 * std::exp(-0.75 * lod));
  const double kL = accurate::nagaokaCoefficient(1 / lod);
  const double epsEffective = epsOutside / 2 * (1 + kL + epsFormer / epsOutside * (1 - kL));
  const double vf0 = 1 / std::sqrt(epsEffective);
  const double vfHelix = vf0 * ollendorff(x);
  // The end capacitances per metre (pF/m) and the helix's characteristic resistance times tan ψ.
  const double e0 = epsilon0 * 1e3;
  const double endFree = epsEffective * 2 * e0 / (1 + std::log(1 + lod));
  const double endAxial = e0 * (epsFormer + epsOutside) / std::acosh(1.015 + lod * lod);
  const double r0TanPsi = vf0 * 59.9584916 *
                          std::sqrt(2 * std::cyl_bessel_i(0.0, x) * std::cyl_bessel_k(0.0, x) *
                                    std::cyl_bessel_i(1.0, x) * std::cyl_bessel_k(1.0, x));
  const double b = 1e6 * lod / (lightSpeed * 1e-9 * pi * (endFree + endAxial) * r0TanPsi);
  const double a = pi / (2 * vfHelix);
  // The velocity factor z solves z = atan(b/z)/a; z - atan(b/z)/a rises with z.
  double lo = 0, hi = 2 * vfHelix + 1;
  for (int i = 0; i < 200 && hi - lo > 1e-15 * hi; ++i) {
    const double z = (lo + hi) / 2;
    (z - std::atan(b / z) / a > 0 ? hi : lo) = z;
  }
  return (lo + hi) / 2;
}

double touchingTurnsCapacitancePerMm(double d, double p, double epsIns) {
  const double logRatio = std::log(p / d);
  const double theta = std::acos(1 - logRatio / epsIns);
  return epsilon0 * (epsIns * theta / logRatio + 1 / std::tan(theta / 2) - 1 / std::tan(pi / 12));
}

double parallelWiresCapacitancePerMm(double d, double D) {
  return pi * epsilon0 / std::acosh(D / d);
}

}  // namespace tolm::frequency
