#include "frequency/SkinEffect.h"

#include <cmath>
#include <numbers>

namespace tolm::frequency {

double skinDepth(double rho, double f) {
  return std::sqrt(rho / (std::numbers::pi * f * mu0PerMm));
}

std::complex<double> besselRatio(std::complex<double> x) {
  using C = std::complex<double>;
  if (std::abs(x) < 17) {
    // I0(x) = sum (x²/4)^k / (k!)², I1(x)·2/x = sum (x²/4)^k / (k!(k+1)!).
    const C q = x * x / 4.0;
    C term = 1, i0 = 1, i1 = 1;
    for (int k = 1; k < 200; ++k) {
      term *= q / (static_cast<double>(k) * k);
      i0 += term;
      const C next = term / static_cast<double>(k + 1);
      i1 += next;
      if (std::abs(next) < 1e-17 * std::abs(i1)) break;
    }
    return i0 / i1;
  }
  // I_n(x) ~ e^x/sqrt(2πx)·sum (-1)^k a_k(n)/x^k, a_k(n) = prod_{j<=k} (4n² - (2j-1)²)/(8j).
  auto series = [&](double n) {
    C sum = 1, term = 1;
    for (int k = 1; k < 30; ++k) {
      const double odd = 2.0 * k - 1;
      term *= -(4 * n * n - odd * odd) / (8.0 * k) / x;
      sum += term;
      if (std::abs(term) < 1e-16) break;
    }
    return sum;
  };
  return series(0) / series(1) * x / 2.0;
}

std::complex<double> roundWireImpedance(double rho, double a, double f) {
  const double dc = rho / (std::numbers::pi * a * a);
  if (f <= 0) return dc;
  const double delta = skinDepth(rho, f);
  const std::complex<double> ka = std::complex<double>(1, 1) * (a / delta);
  // (k rho / 2πa)·I0/I1 = dc·(ka/2)·I0(ka)/I1(ka).
  return dc * besselRatio(ka);
}

}  // namespace tolm::frequency
