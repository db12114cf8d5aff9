#include "bestq/IsolatedWire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tolm {
namespace {

constexpr double pi = std::numbers::pi;

// The frequency at which a copper wire of diameter d has the radius a = ratio skin depths.
double frequencyFor(double d, double ratio) {
  const double delta = d / 2 / ratio;
  return copperResistivity / (pi * 4e-10 * pi * delta * delta);
}

// The exact solution's two limits (Ramo, Whinnery and Van Duzer, sec. 5.12): for a thick skin
// R/R_dc = 1 + x^4/48 and L_int/L_dc = 1 - x^4/96 to the first order in x^4 = (a/delta)^4;
// for a thin one R/R_dc = x/2 + 1/4 + 3/(32 x) and L_int/L_dc = 2/x - 3/(8 x^3). Between them,
// the exact solution evaluated to 13 digits with mpmath's Bessel functions.
TEST(IsolatedWireSkinEffect, MeetsTheExactSolutionsLimits) {
  const SkinEffect dc = isolatedWireSkinEffect(1, copperResistivity, 0);
  EXPECT_EQ(dc.resistanceFactor, 1);
  EXPECT_EQ(dc.internalFactor, 1);
  const double x = 0.2;
  const SkinEffect thick = isolatedWireSkinEffect(1, copperResistivity, frequencyFor(1, x));
  EXPECT_NEAR(thick.resistanceFactor, 1 + std::pow(x, 4) / 48, 1e-7);
  EXPECT_NEAR(thick.internalFactor, 1 - std::pow(x, 4) / 96, 1e-7);
  for (double thin : {40.0, 200.0}) {
    const SkinEffect skin = isolatedWireSkinEffect(1, copperResistivity, frequencyFor(1, thin));
    EXPECT_NEAR(skin.resistanceFactor, thin / 2 + 0.25 + 3 / (32 * thin), 1e-3 / thin);
    EXPECT_NEAR(skin.internalFactor, 2 / thin - 3 / (8 * std::pow(thin, 3)), 1e-5 / thin);
  }
  struct Exact {
    double x, resistance, internal;
  };
  for (const Exact exact :
       {Exact{1, 1.020492388856, 0.989767993126}, Exact{3, 1.76813165251, 0.6506869425281},
        Exact{10, 5.259301857511, 0.1995851009958}}) {
    const SkinEffect skin = isolatedWireSkinEffect(1, copperResistivity, frequencyFor(1, exact.x));
    EXPECT_NEAR(skin.resistanceFactor, exact.resistance, 1e-10);
    EXPECT_NEAR(skin.internalFactor, exact.internal, 1e-10);
  }
}

}  // namespace
}  // namespace tolm
