#include "design/Winding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "design/PracticalValues.h"

namespace tolm {
namespace {

using S = StructureId;
constexpr double pi = std::numbers::pi;

struct WindingCase {
  const char* name;
  StructureId structure;
  DesignValues values;
  Winding expected;
};

DesignValues withCoil1(Coil1 coil) {
  DesignValues values;
  values.coil1 = coil;
  return values;
}
DesignValues withCoil2(Coil2 coil) {
  DesignValues values;
  values.coil2 = coil;
  return values;
}
DesignValues withLoop(Loop loop) {
  DesignValues values;
  values.loop = loop;
  return values;
}
DesignValues withSpiral(Spiral spiral) {
  DesignValues values;
  values.spiral = spiral;
  return values;
}

// clang-format off
const WindingCase windings[] = {
    // 20 turns on the mean diameter 11.
    {"Coil1", S::Coil1, withCoil1({.Di = 10, .d = 1, .N = 20}), {20 * 11 * pi, 20, 1, 12}},
    // Layers of 10 turns on 21 and 23, the last 5 turns on 25.
    {"Coil2", S::Coil2, withCoil2({.Di = 20, .l = 10, .d = 1, .N = 25}),
     {(10 * 21 + 10 * 23 + 5 * 25) * pi, 10, 3, 26}},
    // Fewer turns than a layer holds: the winding is as long as its turns.
    {"Coil2OnePartLayer", S::Coil2, withCoil2({.Di = 20, .l = 10.5, .d = 1, .N = 4}),
     {4 * 21 * pi, 4, 1, 22}},
    // A bundle of sqrt(4) x 1 mm on the mean diameter 52.
    {"Loop", S::Loop, withLoop({.Di = 50, .d = 1, .N = 4}), {4 * 52 * pi, 2, std::nullopt, 54}},
    // Turns on 49 and 45, then half of one on 41.
    {"SpiralHalfTurn", S::Spiral, withSpiral({.Do = 50, .s = 1, .d = 1, .N = 2.5}),
     {(49 + 45 + 0.5 * 41) * pi, 4, 1, 50}},
};
// clang-format on

TEST(Winding, WireLengthAndSizeFollowTheTurnsAsTheyLie) {
  for (const WindingCase& c : windings) {
    SCOPED_TRACE(c.name);
    const std::optional<Winding> winding = windingOf(c.structure, c.values);
    ASSERT_TRUE(winding.has_value());
    EXPECT_NEAR(winding->wireLength, c.expected.wireLength, 1e-9 * c.expected.wireLength);
    EXPECT_DOUBLE_EQ(winding->length, c.expected.length);
    EXPECT_EQ(winding->layers, c.expected.layers);
    EXPECT_DOUBLE_EQ(winding->outerDiameter, c.expected.outerDiameter);
  }
  EXPECT_FALSE(windingOf(S::Wire, {}).has_value());
  EXPECT_FALSE(windingOf(S::Stub, {}).has_value());
}

// Where l / d is a whole number the layers hold l / d turns each, though l / d in single
// precision falls just below it, so the winding is l long in ceil(k) layers, k = N·d / l the
// classic calculation's.
TEST(Winding, WholeTurnsALayerMatchTheClassicLayers) {
  const struct {
    float l, d, N;
    double layers;  // ceil(k)
  } coils[] = {{15, 0.3f, 241, 5}, {1, 0.05f, 41, 3}, {10, 0.1f, 10000, 100}, {0.3f, 0.1f, 7, 3}};
  for (const auto& c : coils) {
    const auto winding = windingOf(S::Coil2, withCoil2({.Di = 20, .l = c.l, .d = c.d, .N = c.N}));
    ASSERT_TRUE(winding.has_value());
    EXPECT_NEAR(winding->length, c.l, 1e-5 * c.l) << c.l << " / " << c.d;
    EXPECT_EQ(winding->layers, c.layers) << c.l << " / " << c.d;
  }
}

// A layer of p turns of a wire whose p x d rounds below p d in single precision still holds p,
// and is the shortest that does.
TEST(Winding, LayerLengthHoldsItsTurns) {
  for (float d : {0.1f, 0.3f, 0.7f, 0.127f, 1.0f / 3}) {
    for (double turns = 1; turns <= 1000; ++turns) {
      const float length = layerLengthFor(turns, d);
      ASSERT_EQ(turnsPerLayer(length, d), turns) << d;
      // The next shorter length holds one turn fewer (a layer holds at least one).
      if (turns > 1) {
        ASSERT_LT(turnsPerLayer(std::nextafter(length, 0.0f), d), turns) << d;
      }
    }
  }
}

struct AroundCase {
  const char* name;
  UnknownRange range;
  float solution;
  std::vector<float> expected;
};

// clang-format off
const AroundCase arounds[] = {
    {"TurnsBelowAndAbove", {.low = 1, .high = 1e6, .wholeStep = 1}, 23.4f, {23, 24}},
    {"WholeTurns", {.low = 1, .high = 1e6, .wholeStep = 1}, 7, {7}},
    {"NoTurnsPastTheRange", {.low = 1, .high = 5.5, .wholeStep = 1}, 5.2f, {5}},
    {"TurnsALayer", {.low = 1, .high = 20, .wholeStep = 1}, 7.5f, {7, 8}},
    {"Continuous", {.low = 0, .high = 1e6}, 12.345f, {12.345f}},
};
// clang-format on

TEST(PracticalValues, AreTheWholeStepsAroundTheSolutionInsideTheRange) {
  for (const AroundCase& c : arounds)
    EXPECT_EQ(practicalValuesAround(c.range, c.solution), c.expected) << c.name;
}

}  // namespace
}  // namespace tolm
