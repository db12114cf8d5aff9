#include "frequency/LineSolver.h"

#include <Eigen/Dense>
#include <cmath>
#include <complex>
#include <numbers>

namespace tolm::frequency {

namespace {

using Complex = std::complex<double>;
using Eigen::MatrixXcd;
using Eigen::MatrixXd;
using Eigen::VectorXcd;

constexpr double mu0 = 0.4 * std::numbers::pi;  // nH/mm
constexpr double toHenry = 1e-9;

// The mean logarithm of the distance between two cells of one section, the second moved by dx
// along x and reflected in x when `mirrored`.
double meanLog(const Cell& a, const Cell& b, double dx, bool mirrored, bool same) {
  if (same) return std::log(a.gmd);
  const double bx = mirrored ? dx - b.x : dx + b.x;
  const double distance = std::hypot(bx - a.x, b.y - a.y);
  if (distance > 1.5 * (a.size + b.size)) return std::log(distance);
  double sum = 0;
  for (const CellPoint& p : a.points)
    for (const CellPoint& q : b.points)
      sum += p.weight * q.weight *
             std::log(std::hypot((mirrored ? dx - q.x : dx + q.x) - p.x, q.y - p.y));
  return sum;
}

// The cells' currents for unit total current and the voltage per unit length they share, for
// the partial inductance matrix L (nH/mm) and the cells' resistances per unit length.
Impedance parallelCells(const MatrixXd& L, const Eigen::VectorXd& R, double f, double scale) {
  const auto n = L.rows();
  if (f <= 0) {
    const Eigen::VectorXd g = R.cwiseInverse();
    const Eigen::VectorXd x = g / g.sum();
    return {scale / g.sum(), scale * x.dot(L * x)};
  }
  const double omega = 2 * std::numbers::pi * f;
  MatrixXcd Z = Complex(0, omega * toHenry) * L.cast<Complex>();
  Z.diagonal() += R.cast<Complex>();
  const VectorXcd y = Z.partialPivLu().solve(VectorXcd::Ones(n));
  const Complex z = scale / y.sum();
  return {z.real(), z.imag() / (omega * toHenry)};
}

Eigen::VectorXd resistances(const CrossSection& cells, double rho) {
  Eigen::VectorXd R(static_cast<Eigen::Index>(cells.cells.size()));
  for (Eigen::Index i = 0; i < R.size(); ++i) R(i) = rho / cells.cells[i].section;
  return R;
}

}  // namespace

Impedance isolatedWirePerLength(const CrossSection& cells, double rho, double f) {
  const auto n = static_cast<Eigen::Index>(cells.cells.size());
  MatrixXd L(n, n);
  for (Eigen::Index i = 0; i < n; ++i)
    for (Eigen::Index j = i; j < n; ++j)
      L(i, j) = L(j, i) =
          -mu0 / (2 * std::numbers::pi) * meanLog(cells.cells[i], cells.cells[j], 0, false, i == j);
  return parallelCells(L, resistances(cells, rho), f, 1);
}

Impedance twoWireLinePerLength(const CrossSection& cells, double D, double rho, double f) {
  // The return wire's cells are the images of the first's in the plane between them, carrying
  // the opposite current, so one wire's cells are the unknowns.
  const auto n = static_cast<Eigen::Index>(cells.cells.size());
  MatrixXd L(n, n);
  for (Eigen::Index i = 0; i < n; ++i)
    for (Eigen::Index j = i; j < n; ++j) {
      const Cell& a = cells.cells[i];
      const Cell& b = cells.cells[j];
      L(i, j) = L(j, i) = -mu0 / (2 * std::numbers::pi) *
                          (meanLog(a, b, 0, false, i == j) - meanLog(a, b, D, true, false));
    }
  // The loop's voltage is twice the first wire's.
  return parallelCells(L, resistances(cells, rho), f, 2);
}

}  // namespace tolm::frequency
