#include "bestq/TabulatedSolverCoilModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "bestq/IsolatedWire.h"
#include "bestq/SkinEffectCoilModel.h"
#include "bestq/SolverRatios.h"
#include "frequency/SelfCapacitance.h"

namespace tolm {
namespace {

constexpr double pi = std::numbers::pi;

// Where x lies among the grid's values, as the lower index and the weight of the upper one,
// held at the ends; `scale` maps values and x alike (the logarithm, or none).
struct Place {
  std::size_t low;
  double weight;
};

template <typename Scale>
Place placeOf(std::span<const double> values, double x, Scale scale) {
  const bool rising = values.back() > values.front();
  const auto at = [&](std::size_t i) { return scale(values[rising ? i : values.size() - 1 - i]); };
  const double s = scale(x);
  const std::size_t last = values.size() - 1;
  if (s <= at(0)) return {rising ? 0 : last - 1, rising ? 0.0 : 1.0};
  if (s >= at(last)) return {rising ? last - 1 : 0, rising ? 1.0 : 0.0};
  std::size_t i = 0;
  while (at(i + 1) < s) ++i;
  const double w = (s - at(i)) / (at(i + 1) - at(i));
  // In a falling grid, the sorted index i is the grid's last - 1 - i.
  return rising ? Place{i, w} : Place{last - 1 - i, 1 - w};
}

double identity(double x) {
  return x;
}
double logarithm(double x) {
  return std::log(x);
}

SolverRatio interpolate(double dp, double lD, double ad, double Dd) {
  const SolverRatioGrid& g = solverRatioGrid;
  const Place places[4] = {placeOf(g.pitches, dp, identity), placeOf(g.shapes, lD, logarithm),
                           placeOf(g.skins, std::max(ad, 1e-9), logarithm),
                           placeOf(g.slendernesses, Dd, logarithm)};
  const std::size_t sizes[4] = {g.pitches.size(), g.shapes.size(), g.skins.size(),
                                g.slendernesses.size()};
  SolverRatio sum{0, 0};
  for (int corner = 0; corner < 16; ++corner) {
    double weight = 1;
    std::size_t index = 0;
    for (int axis = 0; axis < 4; ++axis) {
      const bool upper = (corner >> axis & 1) != 0;
      weight *= upper ? places[axis].weight : 1 - places[axis].weight;
      index = index * sizes[axis] + places[axis].low + (upper ? 1 : 0);
    }
    if (weight == 0) continue;
    sum.resistance += weight * solverRatioTable[index].resistance;
    sum.inductance += weight * solverRatioTable[index].inductance;
  }
  return sum;
}

}  // namespace

CoilFigures tabulatedSolverCoilFigures(const CoilCandidate& candidate, double frequency) {
  CoilFigures figures = skinEffectCoilFigures(candidate, frequency);
  const Coil1& coil = candidate.values.coil1;
  const double d = coil.d, D = double{coil.Di} + d;
  const double a = d / 2;
  const double delta = std::sqrt(copperResistivity / (pi * 4e-10 * pi * frequency));
  const SolverRatio ratio =
      interpolate(d / candidate.pitch, figures.windingLength / D, a / delta, D / d);
  figures.resistance *= ratio.resistance;
  figures.inductance *= ratio.inductance;
  const double shape = figures.windingLength / D;
  const double factor = shape < 0.02 ? 1 : frequency::knightVelocityFactor(shape, 1);
  figures.selfResonance = factor * frequency::lightSpeed / (2 * figures.wireLength);
  return figures;
}

}  // namespace tolm
