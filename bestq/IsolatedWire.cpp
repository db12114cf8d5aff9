#include "bestq/IsolatedWire.h"

#include <complex>
#include <numbers>

#include "frequency/SkinEffect.h"

namespace tolm {

SkinEffect isolatedWireSkinEffect(double d, double rho, double f) {
  if (!(f > 0)) return {1, 1};
  constexpr double pi = std::numbers::pi;
  const double a = d / 2;
  const std::complex<double> perLength = frequency::roundWireImpedance(rho, a, f);
  const double dcResistance = rho / (pi * a * a);            // ohm/mm
  const double dcInternal = frequency::mu0PerMm / (8 * pi);  // H/mm
  return {perLength.real() / dcResistance, perLength.imag() / (2 * pi * f * dcInternal)};
}

}  // namespace tolm
