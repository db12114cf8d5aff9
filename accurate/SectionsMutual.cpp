#include "accurate/SectionsMutual.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "accurate/CoaxialCircles.h"
#include "accurate/Inductance.h"

namespace tolm::accurate {
namespace {

constexpr double pi = std::numbers::pi;

struct Rule {
  std::vector<double> x, w;  // on [-1, 1]
};

// Gauss-Legendre nodes and weights by Newton's method on the Legendre polynomial.
Rule gaussLegendre(int n) {
  Rule rule;
  for (int i = 0; i < n; ++i) {
    double x = std::cos(pi * (i + 0.75) / (n + 0.5)), slope = 1;
    for (int step = 0; step < 100; ++step) {
      double p1 = 1, p0 = 0;
      for (int j = 1; j <= n; ++j) {
        const double p = ((2.0 * j - 1) * x * p1 - (j - 1.0) * p0) / j;
        p0 = p1;
        p1 = p;
      }
      slope = n * (x * p1 - p0) / (x * x - 1);
      const double next = x - p1 / slope;
      const bool done = std::fabs(next - x) < 1e-15;
      x = next;
      if (done) break;
    }
    rule.x.push_back(x);
    rule.w.push_back(2 / ((1 - x * x) * slope * slope));
  }
  return rule;
}

// A filament of a section, with its share of the area over its radius.
struct Filament {
  double r, z, w;
};

// The section of centre (R, z0) in the coordinates φ in [0, pi] along the unit vector (er, ez),
// which points to the other section, and t in [-1, 1] across it: the point
// centre + a·(-cos φ·e + t·sin φ·e⊥), of area a²·sin²φ·dφ·dt. Where the pair is symmetric about
// the line through both centres, one half (t > 0) with twice the weight does.
std::vector<Filament> sectionFilaments(const Rule& rule, double R, double z0, double a, double er,
                                       double ez, bool half = false) {
  std::vector<Filament> filaments;
  filaments.reserve(rule.x.size() * rule.x.size());
  for (std::size_t i = 0; i < rule.x.size(); ++i) {
    const double phi = pi / 2 * (1 + rule.x[i]);
    const double along = -std::cos(phi), across = std::sin(phi);
    for (std::size_t j = 0; j < rule.x.size(); ++j) {
      const double t = rule.x[j];
      if (half && t < 0) continue;
      const double r = R + a * (along * er - across * t * ez);
      const double z = z0 + a * (along * ez + across * t * er);
      const double share = half ? 2 : 1;
      filaments.push_back(
          {r, z, share * pi / 2 * rule.w[i] * rule.w[j] * a * a * across * across / r});
    }
  }
  return filaments;
}

// The integral of dA / r over the section: 2pi·(R - sqrt(R² - a²)).
double sectionWeight(double R, double a) {
  return 2 * pi * a * a / (R + std::sqrt(R * R - a * a));
}

// Near q, M(p, q)/r_q is mu0·sqrt(r_p/r_q)·ln(1/|p - q|) and smooth terms: its first two terms in
// r_q - r_p, times r_q (a filament's weight is over its radius), are what is taken out.
double singularPart(const Filament& p, const Filament& q, double logDistance) {
  return -mu0 * q.r * (1 - (q.r - p.r) / (2 * p.r)) * logDistance;
}

double logDistance(const Filament& p, const Filament& q) {
  const double dr = q.r - p.r, dz = q.z - p.z;
  return std::log(dr * dr + dz * dz) / 2;
}

// The integral of the singular part over the section of centre (R, z), radius a, over r_q, for p
// outside it: from the integrals of ln|p - q| and of (r_q - r_p)·ln|p - q| over the section.
double singularPartIntegral(const Filament& p, double R, double z, double a) {
  const double area = pi * a * a;
  const double dr = p.r - R, dz = p.z - z, centreSquared = dr * dr + dz * dz;
  const double meanLog = area * std::log(centreSquared) / 2;
  const double firstMoment = -area * a * a / 4 * dr / centreSquared - dr * meanLog;
  return mu0 * (-meanLog + firstMoment / (2 * p.r));
}

// Turns of one radius one above the other, the second section the mirror image of the first: the
// double sum is symmetric in the two filaments once the singular part taken out is too, so each
// pair of filaments is taken once.
double mirroredPairSum(const std::vector<Filament>& first, double R, double z, double a) {
  std::vector<Filament> second;
  second.reserve(first.size());
  for (const auto& p : first) second.push_back({p.r, z - p.z, p.w});
  double sum = 0;
  for (std::size_t k = 0; k < first.size(); ++k) {
    const auto& p = first[k];
    sum += p.w * singularPartIntegral(p, R, z, a);
    for (std::size_t l = k; l < second.size(); ++l) {
      const auto& q = second[l];
      const double logPQ = logDistance(p, q);
      const double symmetric = (singularPart(p, q, logPQ) + singularPart(q, p, logPQ)) / 2;
      const double term = p.w * q.w * (coaxialCirclesMutual(p.r, q.r, q.z - p.z) - symmetric);
      sum += l == k ? term : 2 * term;
    }
  }
  return sum;
}

}  // namespace

double sectionsMutual(double R1, double R2, double z, double a, int order) {
  const Rule rule = gaussLegendre(order);
  const double distance = std::hypot(R2 - R1, z), er = (R2 - R1) / distance, ez = z / distance;
  const double weights = sectionWeight(R1, a) * sectionWeight(R2, a);
  if (R1 == R2)
    return mirroredPairSum(sectionFilaments(rule, R1, 0, a, er, ez), R1, z, a) / weights;
  // Side by side, the pair is the same mirrored in the plane of both turns.
  const auto first = sectionFilaments(rule, R1, 0, a, er, ez, z == 0 && order % 2 == 0);
  const auto second = sectionFilaments(rule, R2, z, a, -er, -ez);
  double sum = 0;
  for (const auto& p : first) {
    double inner = 0;
    for (const auto& q : second)
      inner +=
          q.w * (coaxialCirclesMutual(p.r, q.r, q.z - p.z) - singularPart(p, q, logDistance(p, q)));
    sum += p.w * (inner + singularPartIntegral(p, R2, z, a));
  }
  return sum / weights;
}

}  // namespace tolm::accurate
