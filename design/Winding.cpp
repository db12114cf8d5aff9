#include "design/Winding.h"

#include "accurate/TurnCount.h"
#include "structures/DecimalValue.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tolm {

double turnsPerLayer(float l, float d) {
  return std::max(1.0, accurate::wholeCount(decimalValue(l) / decimalValue(d)));
}

float layerLengthFor(double turns, float d) {
  auto length = static_cast<float>(turns * decimalValue(d));
  while (turnsPerLayer(length, d) < turns)
    length = std::nextafter(length, std::numeric_limits<float>::infinity());
  return length;
}

// As the accurate spiral takes it: the lengths as written, the innermost ring's radius at least the
// wire's to the last units in the last place.
bool spiralRingsFit(const Spiral& spiral) {
  const double rings = std::ceil(decimalValue(spiral.N));
  const double Do = decimalValue(spiral.Do), s = decimalValue(spiral.s), d = decimalValue(spiral.d);
  const double innermost = (Do - d) / 2 - (rings - 1) * (s + d);
  return innermost >= d / 2 * (1 - 1e-12);
}

double layersFor(double turns, double perLayer) {
  return std::ceil(turns / perLayer);
}

namespace {

constexpr double pi = std::numbers::pi;

Winding windingOfCoil1(const Coil1& coil) {
  return {.wireLength = coil.N * pi * (double{coil.Di} + coil.d),
          .length = double{coil.N} * coil.d,
          .layers = 1,
          .outerDiameter = double{coil.Di} + 2.0 * coil.d};
}

// Full layers j = 0 .. F - 1 of p turns on Di + (2j + 1) d, then the r turns left on the next.
Winding windingOfCoil2(const Coil2& coil) {
  const double Di = coil.Di, d = coil.d, N = coil.N;
  const double p = turnsPerLayer(coil.l, coil.d);
  const double full = std::floor(N / p);
  const double rest = N - full * p;
  const double layers = layersFor(N, p);
  return {
      .wireLength = p * pi * (full * Di + full * full * d) + rest * pi * (Di + (2 * full + 1) * d),
      .length = std::min(N, p) * d,
      .layers = layers,
      .outerDiameter = Di + 2 * layers * d};
}

Winding windingOfLoop(const Loop& loop) {
  const double bundle = std::sqrt(double{loop.N}) * loop.d;
  return {.wireLength = loop.N * pi * (loop.Di + bundle),
          .length = bundle,
          .layers = std::nullopt,
          .outerDiameter = loop.Di + 2 * bundle};
}

// Turn i lies on Do - d - 2i (s + d); the sum of i over the first n turns is n (n - 1) / 2.
Winding windingOfSpiral(const Spiral& spiral) {
  const double Do = spiral.Do, s = spiral.s, d = spiral.d, N = spiral.N;
  const double pitch = s + d;
  const double whole = std::floor(N);
  const double rest = N - whole;
  const double wholeTurns = whole * (Do - d) - pitch * whole * (whole - 1);
  const double lastTurn = rest * (Do - d - 2 * whole * pitch);
  return {.wireLength = pi * (wholeTurns + lastTurn),
          .length = N * d + (N - 1) * s,
          .layers = 1,
          .outerDiameter = Do};
}

}  // namespace

std::optional<Winding> windingOf(StructureId structure, const DesignValues& values) {
  switch (structure) {
    case StructureId::Wire:
    case StructureId::Stub:
      return std::nullopt;
    case StructureId::Loop:
      return windingOfLoop(values.loop);
    case StructureId::Spiral:
      return windingOfSpiral(values.spiral);
    case StructureId::Coil1:
      return windingOfCoil1(values.coil1);
    case StructureId::Coil2:
      return windingOfCoil2(values.coil2);
  }
  return std::nullopt;
}

}  // namespace tolm
