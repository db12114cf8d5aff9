#include "bestq/IsolatedWire.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace tolm {
namespace {

using Complex = std::complex<double>;

constexpr double pi = std::numbers::pi;
constexpr double mu0PerMm = 4e-10 * pi;  // H/mm

// (x/2) I0(x) / I1(x), which tends to 1 as x -> 0: the power series for |x| up to 30 (where the
// terms' cancellation still leaves about 12 digits), Hankel's asymptotic expansion beyond.
Complex besselRatio(Complex x) {
  if (std::abs(x) <= 30) {
    const Complex q = x * x / 4.0;
    Complex term0 = 1, sum0 = 1, term1 = 1, sum1 = 1;
    for (int k = 1; k < 200; ++k) {
      term0 *= q / double(k * k);
      term1 *= q / double(k * (k + 1));
      sum0 += term0;
      sum1 += term1;
      if (std::abs(term0) < 1e-17 * std::abs(sum0) && std::abs(term1) < 1e-17 * std::abs(sum1))
        break;
    }
    return sum0 / sum1;  // I0 = sum0, I1 = (x/2) sum1
  }
  // I_nu(x) ~ e^x / sqrt(2 pi x) sum_k (-1)^k a_k(nu) / x^k, a_k = prod (4nu² - (2j-1)²) / k! 8^k.
  Complex sum0 = 1, sum1 = 1, term0 = 1, term1 = 1;
  for (int k = 1; k <= 12; ++k) {
    const double odd = (2.0 * k - 1) * (2.0 * k - 1);
    term0 *= -(0 - odd) / (k * 8.0) / x;
    term1 *= -(4 - odd) / (k * 8.0) / x;
    sum0 += term0;
    sum1 += term1;
  }
  return x / 2.0 * sum0 / sum1;
}

}  // namespace

SkinEffect isolatedWireSkinEffect(double d, double rho, double f) {
  if (!(f > 0)) return {1, 1};
  const double a = d / 2;
  const double delta = std::sqrt(rho / (pi * f * mu0PerMm));
  const Complex ka = Complex(1, 1) * (a / delta);
  // Z / R_dc = (ka/2) I0(ka) / I1(ka); the reactance over R_dc is omega L_int / R_dc.
  const Complex ratio = besselRatio(ka);
  const double dcResistance = rho / (pi * a * a);  // ohm/mm
  const double dcInternal = mu0PerMm / (8 * pi);   // H/mm
  const double omega = 2 * pi * f;
  return {ratio.real(), ratio.imag() * dcResistance / (omega * dcInternal)};
}

}  // namespace tolm
