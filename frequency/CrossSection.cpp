#include "frequency/CrossSection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tolm::frequency {

namespace {

constexpr double pi = std::numbers::pi;

// Four-point Gauss-Legendre on [-1/2, 1/2].
constexpr double nodes[] = {-0.4305681557970263, -0.1699905217924281, 0.1699905217924281,
                            0.4305681557970263};
constexpr double weights[] = {0.1739274225687269, 0.3260725774312731, 0.3260725774312731,
                              0.1739274225687269};

// The geometric mean distance of a rectangle w x h from itself, within 0.5 % (Rosa and Grover,
// Formulas and tables for the calculation of mutual and self-inductance, 1912): 0.2235·(w + h).
double rectangleGmd(double w, double h) {
  return 0.2235 * (w + h);
}

// The sectors of one ring rho1 < rho < rho2, centred on the angles (j + 1/2)·2π/n so that sector
// j reflects onto sector n - 1 - j.
void addRing(CrossSection& section, double rho1, double rho2, int n) {
  const double dphi = 2 * pi / n;
  const double area = (rho2 * rho2 - rho1 * rho1) / 2 * dphi;
  // Centroid radius of an annular sector: (2/3)(rho2³ - rho1³)/(rho2² - rho1²)·sinc(dphi/2).
  const double sinc = std::sin(dphi / 2) / (dphi / 2);
  const double rc =
      2.0 / 3 * (rho2 * rho2 * rho2 - rho1 * rho1 * rho1) / (rho2 * rho2 - rho1 * rho1) * sinc;
  const double rm = (rho1 + rho2) / 2;
  const double t = rho2 - rho1;
  const int first = static_cast<int>(section.cells.size());
  for (int j = 0; j < n; ++j) {
    const double phi = (j + 0.5) * dphi;
    Cell cell{rc * std::cos(phi),     rc * std::sin(phi), area, rectangleGmd(t, rm * dphi),
              std::max(t, rm * dphi), first + n - 1 - j,  {}};
    double total = 0;
    for (int u = 0; u < 4; ++u)
      for (int v = 0; v < 4; ++v) {
        const double rho = rm + nodes[u] * t;
        const double angle = phi + nodes[v] * dphi;
        const double weight = weights[u] * weights[v] * rho;
        cell.points.push_back({rho * std::cos(angle), rho * std::sin(angle), weight});
        total += weight;
      }
    for (CellPoint& point : cell.points) point.weight /= total;
    section.cells.push_back(cell);
  }
}

int evenAtLeast4(double n) {
  const int rounded = 2 * static_cast<int>(std::lround(n / 2));
  return std::max(4, rounded);
}

}  // namespace

CrossSection volumeCells(double a, double skinDepth, int sectors, double first, double growth) {
  CrossSection section{a, false, {}};
  double t = std::clamp(skinDepth * first, a / 100, a / 8);
  double outer = a;
  while (outer > 2.5 * t) {
    const double inner = outer - t;
    const double circumference = pi * (inner + outer);
    addRing(section, inner, outer, std::min(sectors, evenAtLeast4(circumference / (2.5 * t))));
    outer = inner;
    t *= growth;
  }
  // The central disc, its quadrature on four rings of eight points.
  const int index = static_cast<int>(section.cells.size());
  Cell disc{0, 0, pi * outer * outer, outer * std::exp(-0.25), 2 * outer, index, {}};
  for (int u = 0; u < 4; ++u) {
    const double rho = (nodes[u] + 0.5) * outer;
    for (int v = 0; v < 8; ++v) {
      const double angle = (v + 0.5) * pi / 4;
      disc.points.push_back(
          {rho * std::cos(angle), rho * std::sin(angle), weights[u] * 2 * (nodes[u] + 0.5) / 8});
    }
  }
  section.cells.push_back(disc);
  return section;
}

CrossSection surfacePanels(double a, int panels) {
  CrossSection section{a, true, {}};
  const double dphi = 2 * pi / panels;
  const double width = a * dphi;
  for (int j = 0; j < panels; ++j) {
    const double phi = (j + 0.5) * dphi;
    Cell cell{a * std::cos(phi),
              a * std::sin(phi),
              width,
              rectangleGmd(width, 0),
              width,
              panels - 1 - j,
              {}};
    for (int k = 0; k < 4; ++k) {
      const double angle = phi + nodes[k] * dphi;
      cell.points.push_back({a * std::cos(angle), a * std::sin(angle), weights[k]});
    }
    section.cells.push_back(cell);
  }
  return section;
}

}  // namespace tolm::frequency
