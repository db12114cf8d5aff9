#include "frequency/RingSolver.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "accurate/CoaxialCircles.h"
#include "accurate/Inductance.h"

namespace tolm::frequency {

namespace {

using Eigen::MatrixXcd;
using Eigen::MatrixXd;
using Eigen::VectorXcd;
using Eigen::VectorXd;

// The elements (a cell of a turn) in orbits of the mid-plane reflection: an orbit holds an
// element and its mirror image, or one element that is its own.
struct Orbits {
  std::vector<std::array<int, 2>> members;  // the second -1 for an orbit of one
  std::vector<int> turnOrbit;               // of each element orbit
  std::vector<double> turnOrbitSize;
};

// The turn each turn reflects onto in the winding's mid-plane, or an empty list when the winding
// is not symmetric.
std::vector<int> mirrorTurns(const std::vector<Turn>& turns) {
  double zmin = turns.front().z, zmax = zmin, scale = 0;
  for (const Turn& turn : turns) {
    zmin = std::min(zmin, turn.z);
    zmax = std::max(zmax, turn.z);
    scale = std::max(scale, turn.R);
  }
  const double tolerance = 1e-9 * std::max(scale, zmax - zmin);
  const double mid = (zmin + zmax) / 2;
  std::vector<int> mirror(turns.size(), -1);
  for (std::size_t i = 0; i < turns.size(); ++i) {
    const double z = 2 * mid - turns[i].z;
    // The turns of a winding come in order, so the mirror is searched from the far end.
    for (std::size_t k = turns.size(); k-- > 0;) {
      const Turn& other = turns[k];
      if (std::abs(other.z - z) < tolerance && std::abs(other.R - turns[i].R) < tolerance &&
          other.weight == turns[i].weight) {
        mirror[i] = static_cast<int>(k);
        break;
      }
    }
    if (mirror[i] < 0) return {};
  }
  return mirror;
}

Orbits orbitsOf(const RingWinding& winding, const CrossSection& section) {
  const int nc = static_cast<int>(section.cells.size());
  const int nt = static_cast<int>(winding.turns.size());
  const std::vector<int> mirror = mirrorTurns(winding.turns);
  Orbits orbits;
  std::vector<int> turnOrbitOf(static_cast<std::size_t>(nt), -1);
  for (int t = 0; t < nt; ++t) {
    if (turnOrbitOf[t] >= 0) continue;
    const int m = mirror.empty() ? t : mirror[t];
    turnOrbitOf[t] = turnOrbitOf[m] = static_cast<int>(orbits.turnOrbitSize.size());
    orbits.turnOrbitSize.push_back(m == t ? 1 : 2);
  }
  std::vector<char> done(static_cast<std::size_t>(nt * nc), 0);
  for (int t = 0; t < nt; ++t)
    for (int c = 0; c < nc; ++c) {
      const int e = t * nc + c;
      if (done[e]) continue;
      const int m = mirror.empty() ? e : mirror[t] * nc + section.cells[c].mirror;
      done[e] = done[m] = 1;
      orbits.members.push_back({e, m == e ? -1 : m});
      orbits.turnOrbit.push_back(turnOrbitOf[t]);
    }
  return orbits;
}

// The partial inductances and resistances of the element orbits (Galerkin: each orbit carries
// one current in all its members).
struct Matrices {
  MatrixXd L;  // nH
  VectorXd R;  // ohm, times rho or R_s as the caller scales it
  MatrixXd B;  // element orbits to turn orbits
  VectorXd s;  // turns in each turn orbit
};

class Kernel {
 public:
  Kernel(const RingWinding& winding, const CrossSection& section)
      : winding_(winding), section_(section) {}

  double inductance(int e1, int e2) const {
    const int nc = static_cast<int>(section_.cells.size());
    const int t1 = e1 / nc, t2 = e2 / nc;
    const Cell& c1 = section_.cells[e1 % nc];
    const Cell& c2 = section_.cells[e2 % nc];
    const Turn& turn1 = winding_.turns[t1];
    const Turn& turn2 = winding_.turns[t2];
    const double weight = t1 == t2 ? turn1.weight : turn1.weight * turn2.weight;
    const double r1 = turn1.R + c1.x, z1 = turn1.z + c1.y;
    if (e1 == e2) return weight * accurate::mu0 * r1 * (std::log(8 * r1 / c1.gmd) - 2);
    const double r2 = turn2.R + c2.x, z2 = turn2.z + c2.y;
    const double distance = std::hypot(r2 - r1, z2 - z1);
    if (distance > 1.5 * (c1.size + c2.size))
      return weight * accurate::coaxialCirclesMutual(r1, r2, z2 - z1);
    // Near cells: Maxwell's formula between the centroids with the logarithm of their distance
    // replaced by the mean logarithm over both sections (their geometric mean distance), which
    // is how the mutual inductance of close filaments depends on their distance.
    double meanLog = 0;
    for (const CellPoint& p1 : c1.points)
      for (const CellPoint& p2 : c2.points)
        meanLog += p1.weight * p2.weight *
                   std::log(std::hypot(turn2.R + p2.x - turn1.R - p1.x, turn2.z + p2.y - turn1.z - p1.y));
    return weight * (accurate::coaxialCirclesMutual(r1, r2, z2 - z1) +
                     accurate::mu0 * std::sqrt(r1 * r2) * (std::log(distance) - meanLog));
  }

  // The resistance of the element per unit rho (volume cells) or per unit R_s (panels).
  double resistance(int e) const {
    const int nc = static_cast<int>(section_.cells.size());
    const Turn& turn = winding_.turns[e / nc];
    const Cell& cell = section_.cells[e % nc];
    return turn.weight * 2 * std::numbers::pi * (turn.R + cell.x) / cell.section;
  }

 private:
  const RingWinding& winding_;
  const CrossSection& section_;
};

Matrices assemble(const RingWinding& winding, const CrossSection& section) {
  const Orbits orbits = orbitsOf(winding, section);
  const Kernel kernel(winding, section);
  const auto n = static_cast<Eigen::Index>(orbits.members.size());
  const auto nto = static_cast<Eigen::Index>(orbits.turnOrbitSize.size());
  Matrices m{MatrixXd(n, n), VectorXd(n), MatrixXd::Zero(n, nto), VectorXd(nto)};
  for (Eigen::Index i = 0; i < nto; ++i) m.s(i) = orbits.turnOrbitSize[i];
  for (Eigen::Index i = 0; i < n; ++i) {
    const auto& a = orbits.members[i];
    const double size = a[1] < 0 ? 1 : 2;
    m.B(i, orbits.turnOrbit[i]) = size;
    m.R(i) = kernel.resistance(a[0]) * size;
    for (Eigen::Index j = i; j < n; ++j) {
      const auto& b = orbits.members[j];
      double sum = 0;
      for (int x : a)
        if (x >= 0)
          for (int y : b)
            if (y >= 0) sum += kernel.inductance(x, y);
      m.L(i, j) = m.L(j, i) = sum;
    }
  }
  return m;
}

// The turn orbits' voltages for unit current from the admittance A = B^T Z^-1 B: the winding's
// impedance is s^T A^-1 s.
template <typename Matrix>
auto seriesImpedance(const Matrix& A, const VectorXd& s) {
  using Scalar = typename Matrix::Scalar;
  const Eigen::Matrix<Scalar, Eigen::Dynamic, 1> sc = s.cast<Scalar>();
  return sc.dot(A.partialPivLu().solve(sc));
}

}  // namespace

std::vector<Impedance> ringVolumeImpedance(const RingWinding& winding, const CrossSection& cells,
                                           double rho, std::span<const double> frequencies) {
  const Matrices m = assemble(winding, cells);
  const VectorXd R = m.R * rho;
  std::vector<Impedance> result;
  result.reserve(frequencies.size());
  // DC: the currents divide as the conductances; the inductance is the energy of that division.
  auto dc = [&] {
    const MatrixXd Y = R.cwiseInverse().asDiagonal() * m.B;
    const MatrixXd A = m.B.transpose() * Y;
    const VectorXd v = A.ldlt().solve(m.s);
    const VectorXd x = Y * v;
    return Impedance{m.s.dot(v), x.dot(m.L * x)};
  };
  const double toHenry = 1e-9;
  if (frequencies.size() < 4) {
    for (double f : frequencies) {
      if (f <= 0) {
        result.push_back(dc());
        continue;
      }
      const double omega = 2 * std::numbers::pi * f;
      MatrixXcd Z = std::complex<double>(0, omega * toHenry) * m.L.cast<std::complex<double>>();
      Z.diagonal() += R.cast<std::complex<double>>();
      const MatrixXcd Y = Z.partialPivLu().solve(m.B.cast<std::complex<double>>());
      const MatrixXcd A = m.B.transpose().cast<std::complex<double>>() * Y;
      const std::complex<double> z = seriesImpedance(A, m.s);
      result.push_back({z.real(), z.imag() / (omega * toHenry)});
    }
    return result;
  }
  // Z = R + jωL = R^1/2 (1 + jω S) R^1/2 with S = R^-1/2 L R^-1/2 = Q Λ Q^T, so that
  // B^T Z^-1 B = W^T (1 + jωΛ)^-1 W with W = Q^T R^-1/2 B, one decomposition for every f.
  const VectorXd scale = R.cwiseSqrt().cwiseInverse();
  const MatrixXd S = scale.asDiagonal() * m.L * scale.asDiagonal();
  const Eigen::SelfAdjointEigenSolver<MatrixXd> eigen(S);
  const MatrixXd W = eigen.eigenvectors().transpose() * scale.asDiagonal() * m.B;
  const VectorXd& lambda = eigen.eigenvalues();
  for (double f : frequencies) {
    if (f <= 0) {
      result.push_back(dc());
      continue;
    }
    const double omega = 2 * std::numbers::pi * f;
    VectorXcd d(lambda.size());
    for (Eigen::Index k = 0; k < lambda.size(); ++k)
      d(k) = 1.0 / std::complex<double>(1, omega * toHenry * lambda(k));
    const MatrixXcd A = W.transpose().cast<std::complex<double>>() * d.asDiagonal() *
                        W.cast<std::complex<double>>();
    const std::complex<double> z = seriesImpedance(A, m.s);
    result.push_back({z.real(), z.imag() / (omega * toHenry)});
  }
  return result;
}

PerfectConductor ringPerfectConductor(const RingWinding& winding, const CrossSection& panels) {
  const Matrices m = assemble(winding, panels);
  const Eigen::LLT<MatrixXd> llt(m.L);
  const MatrixXd Y = llt.solve(m.B);
  const MatrixXd A = m.B.transpose() * Y;
  const VectorXd v = A.ldlt().solve(m.s);
  const VectorXd x = Y * v;
  return {m.s.dot(v), x.dot(m.R.cwiseProduct(x))};
}

}  // namespace tolm::frequency
