#include "design/UnknownRange.h"
#include "design/NoDesign.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "design/BuildLimits.h"
#include "design/Winding.h"
#include "formulas/Calculations.h"
#include "structures/Failure.h"
#include "structures/NumberText.h"

namespace tolm {
namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();

// The nearest single-precision value at or above (below) a bound.
double floatAtLeast(double bound) {
  float value = static_cast<float>(bound);
  if (value < bound) value = std::nextafter(value, infinity);
  return value;
}
double floatAtMost(double bound) {
  float value = static_cast<float>(bound);
  if (value > bound) value = std::nextafter(value, -infinity);
  return value;
}

// The classic calculation's winding (Di not negative) and the turns as rings inside Do.
bool spiralFits(Spiral spiral) {
  return spiralRingsFit(spiral) && calculateSpiral(spiral).windingFits;
}

// Moves a bound of the spiral's Do by single-precision steps until the winding fits as the
// calculations round it; a bound from the exact condition is at most a few steps off.
double spiralBoundThatFits(Spiral spiral, float Spiral::*unknown, double bound, float direction) {
  float value = static_cast<float>(bound);
  for (int step = 0; step < 16; ++step) {
    spiral.*unknown = value;
    if (spiralFits(spiral)) return value;
    value = std::nextafter(value, direction);
  }
  refuseDesign("the turns do not fit inside Do");
}

const std::string_view lengthLimit = "1000000 mm";

UnknownRange lengthUpToLimit(std::string_view symbol, double low, std::string beyondLow) {
  return {.low = floatAtLeast(low),
          .high = maxLengthMillimetres,
          .leastEnd = LeastEnd::Low,
          .step = low > 0 ? low : 1,
          .beyondLow = std::move(beyondLow),
          .beyondHigh = std::string(symbol) + " above " + std::string(lengthLimit)};
}

UnknownRange turnsUpTo(double high, std::string beyondHigh) {
  return {.low = 1,
          .high = floatAtMost(high),
          .leastEnd = LeastEnd::Low,
          .step = 1,
          .beyondLow = "fewer than 1 turn",
          .beyondHigh = std::move(beyondHigh),
          .wholeStep = 1};
}

const std::string turnsLimit = "more than 1000000 turns";

// The accurate methods need a former, however thin.
UnknownRange innerDiameterRange(double d) {
  return lengthUpToLimit(
      "Di", d / 100,
      "a former thinner than a hundredth of the wire (Di below " + reasonNumber(d / 100) + " mm)");
}

// A fractional turn needs the ring of a whole one, so the most turns that fit are whole: the
// innermost of c rings, on Do - d - 2 (c - 1) (s + d), must be wider than d.
UnknownRange spiralTurnsRange(Spiral spiral) {
  const double pitch = double{spiral.s} + spiral.d;
  double most = std::ceil(1 + (double{spiral.Do} - 2.0 * spiral.d) / (2 * pitch)) - 1;
  most = std::clamp(most, 0.0, maxTurns);
  const auto fits = [&](double turns) {
    spiral.N = static_cast<float>(turns);
    return turns >= 1 && spiralFits(spiral);
  };
  while (most >= 1 && !fits(most)) --most;
  while (most < maxTurns && fits(most + 1)) ++most;
  if (most < 1) refuseDesign("one turn does not fit inside Do");
  return turnsUpTo(most, "more turns than fit inside Do (at most " + reasonNumber(most) + ")");
}

UnknownRange spiralOuterDiameterRange(const Spiral& spiral) {
  const double rings = std::ceil(double{spiral.N});
  const double width = rings * spiral.d + (rings - 1) * spiral.s;
  const double low = spiralBoundThatFits(spiral, &Spiral::Do, floatAtLeast(2 * width), infinity);
  if (low > maxLengthMillimetres)
    refuseDesign("the turns need Do above " + std::string(lengthLimit));
  UnknownRange range = lengthUpToLimit(
      "Do", low, "Do below " + reasonNumber(low) + " mm, where the turns no longer fit");
  range.low = low;
  return range;
}

UnknownRange coil2TurnsRange(const Coil2& coil) {
  const double mostInLayers = maxLayers * turnsPerLayer(coil.l, coil.d);
  if (mostInLayers < maxTurns)
    return turnsUpTo(mostInLayers,
                     "more than 1000 layers (N above " + reasonNumber(mostInLayers) + ")");
  return turnsUpTo(maxTurns, turnsLimit);
}

// The longer the coil of N turns, the fewer its layers and the less its inductance.
UnknownRange coil2LengthRange(const Coil2& coil) {
  const float d = coil.d;
  const double N = coil.N;
  const double fewestPerLayer = std::max(1.0, std::ceil(N / maxLayers));
  const double low = layerLengthFor(fewestPerLayer, d);
  const double high = std::max(low, double{layerLengthFor(N, d)});
  return {.low = low,
          .high = high,
          .leastEnd = LeastEnd::High,
          .step = low,
          .beyondLow = fewestPerLayer > 1
                           ? "more than 1000 layers (l below " + reasonNumber(low) + " mm)"
                           : "fewer than 1 turn a layer (l below d, " + reasonNumber(low) + " mm)",
          .beyondHigh = "l above N d (" + reasonNumber(high) + " mm), more than one layer's length",
          .wholeStep = d};
}

}  // namespace

UnknownRange rangeOf(const DesignProblem& problem) {
  const DesignValues& v = problem.values;
  const std::string_view symbol = problem.unknown->symbol;
  switch (problem.structure) {
    case StructureId::Wire:
      return lengthUpToLimit(
          "l", v.wire.d,
          "a wire shorter than its diameter (l below " + reasonNumber(v.wire.d) + " mm)");
    case StructureId::Stub:
      if (symbol == "s")
        return lengthUpToLimit("s", v.stub.d / 100.0,
                               "wires closer than a hundredth of their diameter (s below " +
                                   reasonNumber(v.stub.d / 100.0) + " mm)");
      return lengthUpToLimit(
          "l", v.stub.d,
          "legs shorter than the wire's diameter (l below " + reasonNumber(v.stub.d) + " mm)");
    case StructureId::Loop:
      if (symbol == "Di") return innerDiameterRange(v.loop.d);
      return turnsUpTo(maxTurns, turnsLimit);
    case StructureId::Spiral:
      if (symbol == "Do") return spiralOuterDiameterRange(v.spiral);
      return spiralTurnsRange(v.spiral);
    case StructureId::Coil1:
      if (symbol == "Di") return innerDiameterRange(v.coil1.d);
      return turnsUpTo(maxTurns, turnsLimit);
    case StructureId::Coil2:
      if (symbol == "Di") return innerDiameterRange(v.coil2.d);
      if (symbol == "l") return coil2LengthRange(v.coil2);
      return coil2TurnsRange(v.coil2);
  }
  return {};
}

}  // namespace tolm
