#include "frequency/Windings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "structures/Failure.h"

namespace tolm::frequency {

namespace {

[[noreturn]] void outside(const char* reason) {
  throw Failure(FailureKind::OutsideModel, reason);
}

void requirePositive(double value, const char* reason) {
  if (!(value > 0) || !std::isfinite(value)) outside(reason);
}

void requirePitch(double d, double p) {
  if (!(p >= d) || !std::isfinite(p)) outside("the pitch p must be at least the wire diameter d");
}

// Beyond this many turns the figures at a frequency are not computed.
constexpr double mostTurns = 1e9;

struct Turns {
  long long whole;
  double fraction;
};

Turns countTurns(double N) {
  requirePositive(N, "the number of turns N must be greater than zero");
  if (N > mostTurns) outside("the number of turns N must be at most 1E+9");
  const double whole = std::floor(N);
  return {static_cast<long long>(whole), N - whole};
}

}  // namespace

long long turnsPerLayer(double l, double p) {
  return std::max(1LL, static_cast<long long>(std::floor(l / p * (1 + 1e-12))));
}

RingWinding coil1Winding(double Di, double d, double N, double p) {
  requirePositive(Di, "the former diameter Di must be greater than zero");
  requirePositive(d, "the wire diameter d must be greater than zero");
  requirePitch(d, p);
  const auto [whole, fraction] = countTurns(N);
  const double R = (Di + d) / 2;
  RingWinding winding{{}, d / 2};
  if (whole > 0) winding.rows.push_back({R, 0, p, whole, 1});
  if (fraction > 0) winding.rows.push_back({R, static_cast<double>(whole) * p, p, 1, fraction});
  return winding;
}

RingWinding coil2Winding(double Di, double d, double l, double N, double p) {
  requirePositive(Di, "the inner diameter Di must be greater than zero");
  requirePositive(d, "the wire diameter d must be greater than zero");
  requirePositive(l, "the coil length l must be greater than zero");
  requirePitch(d, p);
  const auto [whole, fraction] = countTurns(N);
  const long long perLayer = turnsPerLayer(l, p);
  const long long fullLayers = whole / perLayer;
  const long long left = whole - fullLayers * perLayer;
  const double R = (Di + d) / 2;
  RingWinding winding{{}, d / 2};
  for (long long j = 0; j < fullLayers; ++j)
    winding.rows.push_back({R + static_cast<double>(j) * p, 0, p, perLayer, 1});
  const double last = R + static_cast<double>(fullLayers) * p;
  if (left > 0) winding.rows.push_back({last, 0, p, left, 1});
  if (fraction > 0) winding.rows.push_back({last, static_cast<double>(left) * p, p, 1, fraction});
  return winding;
}

RingWinding spiralWinding(double Do, double s, double d, double N) {
  requirePositive(Do, "the outer diameter Do must be greater than zero");
  requirePositive(d, "the wire diameter d must be greater than zero");
  if (!(s >= 0) || !std::isfinite(s)) outside("the wire spacing s must not be negative");
  const auto [whole, fraction] = countTurns(N);
  const long long rings = whole + (fraction > 0 ? 1 : 0);
  const double step = s + d;
  if (!((Do - d) / 2 - static_cast<double>(rings - 1) * step > d / 2))
    outside("the turns do not fit inside Do");
  RingWinding winding{{}, d / 2};
  for (long long i = 0; i < rings; ++i)
    winding.rows.push_back(
        {(Do - d) / 2 - static_cast<double>(i) * step, 0, step, 1, i < whole ? 1 : fraction});
  return winding;
}

RingWinding loopWinding(double Di, double d, double N, double p) {
  requirePositive(Di, "the inner diameter Di must be greater than zero");
  requirePositive(d, "the wire diameter d must be greater than zero");
  requirePitch(d, p);
  const auto [whole, fraction] = countTurns(N);
  if (whole > 100000) outside("a loop of more than 100000 strands is outside the model");
  const long long strands = whole + (fraction > 0 ? 1 : 0);
  const double t = std::sqrt(N) * p;
  const double Rc = (Di + t) / 2;
  // The grid points within a radius that holds enough of them, nearest first; ties go by angle
  // so that the bundle keeps the grid's symmetry as far as it can.
  struct Point {
    double x, y, r, angle;
  };
  std::vector<Point> points;
  const auto reach = static_cast<long long>(std::ceil(std::sqrt(static_cast<double>(strands)))) + 2;
  const double h = std::sqrt(3.0) / 2 * p;
  for (long long j = -reach; j <= reach; ++j)
    for (long long i = -reach; i <= reach; ++i) {
      const double x = (static_cast<double>(i) + 0.5 * static_cast<double>(j)) * p;
      const double y = static_cast<double>(j) * h;
      points.push_back({x, y, std::hypot(x, y), std::atan2(y, x)});
    }
  std::sort(points.begin(), points.end(), [&](const Point& a, const Point& b) {
    if (std::abs(a.r - b.r) > 1e-9 * p) return a.r < b.r;
    return a.angle < b.angle;
  });
  RingWinding winding{{}, d / 2};
  for (long long k = 0; k < strands; ++k) {
    const Point& point = points[static_cast<std::size_t>(k)];
    if (!(Rc + point.x > d / 2)) outside("the loop's strands reach the axis");
    winding.rows.push_back({Rc + point.x, point.y, p, 1, k < whole ? 1 : fraction});
  }
  return winding;
}

double windingWireLength(const RingWinding& winding) {
  double length = 0;
  for (const TurnRow& row : winding.rows)
    length += 2 * std::numbers::pi * row.R * static_cast<double>(row.count) * row.weight;
  return length;
}

}  // namespace tolm::frequency
