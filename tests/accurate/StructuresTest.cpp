#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "accurate/AccurateMethods.h"
#include "accurate/CurrentSheetCoil.h"
#include "accurate/ModelFailure.h"
#include "accurate/NagaokaCoefficient.h"
#include "accurate/RingInductance.h"

namespace tolm::accurate {
namespace {

void expectSameInductance(Inductance actual, Inductance expected, const std::string& what) {
  EXPECT_NEAR(actual.low, expected.low, 1e-12 * expected.low) << what;
  EXPECT_NEAR(actual.high, expected.high, 1e-12 * expected.high) << what;
}

// One turn of every structure with turns is a ring of round wire on the structure's diameter.
TEST(Structures, OneTurnIsTheRing) {
  expectSameInductance(loopInductance(50, 1, 1), uniformRingInductance(25.5, 0.5), "loop");
  expectSameInductance(spiralInductance(50, 2, 1, 1), ringInductance(24.5, 0.5), "spiral");
  expectSameInductance(coil1Inductance(10, 2, 1), ringInductance(6, 1), "one-layer coil");
  expectSameInductance(coil2Inductance(20, 1, 10, 1), ringInductance(10.5, 0.5), "multilayer");
}

// The Brooks coil: a square winding section of side c on the mean radius a = 1.5·c has
// L = 1.6994·a·N² nH for a in mm (Brooks, Design of standards of inductance, Bull. Bureau of
// Standards 1931; Grover 1946). Round wires of diameter d fill the square in whole layers, (c/d)²
// of them; 10 / 0.1 is a whole number of turns a layer although the quotient is not.
TEST(Structures, BrooksCoil) {
  const double c = 10;
  for (double d : {0.2, 0.1}) {
    const double N = std::round((c / d) * (c / d));
    const double brooks = 1.6994 * 1.5 * c * N * N;
    EXPECT_NEAR(coil2Inductance(2 * c, d, c, N).low, brooks, 1e-4 * brooks) << d;
  }
}

// Rosa's method for a one-layer coil of round wire: the current sheet (Nagaoka's coefficient)
// less the corrections G and H for the turns' self and mutual inductances (Rosa, Bull. Bureau of
// Standards 2, 1906), which take the wire as thin beside the coil. Where Di is 40 wire diameters
// or more the sum over the turns agrees within 0.05 %.
TEST(Structures, ThinWireOneLayerCoilsFollowRosa) {
  const struct {
    double Di, d, N;
  } designs[] = {{40, 1, 10},     {40, 1, 1000}, {100, 1, 10}, {100, 0.5, 50},
                 {30, 0.2, 5000}, {200, 1, 3},   {400, 1, 1e6}};
  for (const auto& c : designs) {
    const double sum = coil1Inductance(c.Di, c.d, c.N).low;
    const double rosa = coil1CurrentSheetInductance(c.Di, c.d, c.N).low;
    EXPECT_NEAR(sum, rosa, 5e-4 * rosa) << c.Di << " " << c.d << " " << c.N;
  }
}

// Whole turns a layer where l / d is a whole number, whatever its quotient in floating point: a
// layer of l = d·n holds n turns, and a multilayer coil whose turns fill one layer is the
// one-layer coil.
TEST(Structures, WholeTurnsALayer) {
  const struct {
    double l, d, n;
  } layers[] = {{1, 0.05, 20}, {10, 0.1, 100}, {15, 0.3, 50}, {0.3, 0.1, 3}};
  for (const auto& c : layers) {
    expectSameInductance(coil2Inductance(10, c.d, c.l, c.n), coil1Inductance(10, c.d, c.n),
                         std::to_string(c.l) + " / " + std::to_string(c.d));
    // One turn more opens the second layer at the inner diameter's next step.
    EXPECT_GT(coil2Inductance(10, c.d, c.l, c.n + 1).low, coil1Inductance(10, c.d, c.n + 1).low);
  }
}

// N is taken to the last unit: 16777217 turns are not 16777216 (single precision's limit).
TEST(Structures, TurnsInDoublePrecision) {
  EXPECT_GT(loopInductance(50, 1, 16777217).low, loopInductance(50, 1, 16777216).low);
  EXPECT_GT(coil1Inductance(10, 1, 16777217).low, coil1Inductance(10, 1, 16777216).low);
}

// A coil of finer and finer wire on the same former and length approaches Nagaoka's current
// sheet; the round wire's correction falls with the pitch.
TEST(Structures, LongCoilsApproachTheCurrentSheet) {
  const double Di = 20, l = 40;
  double previous = 1;
  for (double N : {100.0, 1000.0, 1e4, 1e5}) {
    const double d = l / N, a = (Di + d) / 2;
    const double sheet = mu0 * std::numbers::pi * a * a * N * N / l * nagaokaCoefficient(2 * a / l);
    const double deviation = std::abs(coil1Inductance(Di, d, N).low / sheet - 1);
    EXPECT_LT(deviation, previous / 5) << N;
    previous = deviation;
  }
  EXPECT_LT(previous, 2e-5);
}

// A multilayer coil whose turns all fit in one layer is the one-layer coil.
TEST(Structures, OneLayerOfTheMultilayerCoil) {
  for (double N : {3.0, 40.0, 700.5}) {
    expectSameInductance(coil2Inductance(10, 1, 1000, N), coil1Inductance(10, 1, N),
                         std::to_string(N));
  }
}

// A long wire: mu0·l/2pi·(ln(2l/a) - 1 + a/l) on the surface (Rosa 1908); with uniform current
// mu0/2pi·[l·(ln(2l/a) - 3/4) + 128a/45pi - a²/4l], its section's geometric, arithmetic and
// quadratic mean distances (Aebischer and Aebischer 2014).
TEST(Structures, LongStraightWire) {
  const double l = 1e4, a = 0.5;
  const double surface = 0.2 * l * (std::log(2 * l / a) - 1 + a / l);
  const double uniform = 0.2 * (l * (std::log(2 * l / a) - 0.75) +
                                128 * a / (45 * std::numbers::pi) - a * a / (4 * l));
  const Inductance wire = wireInductance(l, 2 * a);
  EXPECT_NEAR(wire.high, surface, 1e-9 * surface);
  EXPECT_NEAR(wire.low, uniform, 1e-12 * uniform);
}

// A long stub is a two-wire line and its bar: mu0/pi·(ln(D/a) + 1/4) per mm at low frequency,
// mu0/pi·arcosh(D/d) at high frequency, where the current crowds to the facing sides.
TEST(Structures, LongStubIsATwoWireLine) {
  const double s = 1, d = 1, D = s + d;
  const auto perLength = [&](auto limit) {
    return (limit(stubInductance(2e5, s, d)) - limit(stubInductance(1e5, s, d))) / 1e5;
  };
  EXPECT_NEAR(perLength([](Inductance L) { return L.low; }), 0.4 * (std::log(D / (d / 2)) + 0.25),
              1e-7);
  EXPECT_NEAR(perLength([](Inductance L) { return L.high; }), 0.4 * std::acosh(D / d), 1e-7);
}

// Legs that touch and a spiral whose innermost ring reaches the axis are structures the model
// describes.
TEST(Structures, EdgesInsideTheModel) {
  EXPECT_GT(stubInductance(10, 0, 1).low, 0);
  EXPECT_GT(spiralInductance(50, 1, 1, 13).low, spiralInductance(50, 1, 1, 12).low);
  EXPECT_GT(spiralInductance(4, 0, 1, 2).low, 0);
}

TEST(Structures, InputsOutsideTheModel) {
  const std::function<void()> cases[] = {
      [] { wireInductance(0, 1); },
      [] { wireInductance(10, -1); },
      [] { wireInductance(10, NAN); },
      [] { stubInductance(10, -0.1, 1); },
      [] { loopInductance(0, 1, 4); },
      [] { loopInductance(50, 1, 0); },
      [] { loopInductance(50, 1, 0.5); },        // a bundle thinner than its wire
      [] { spiralInductance(50, 1, 1, 13.5); },  // the turns do not fit inside Do
      [] { spiralInductance(50, -1, 1, 3); },
      [] { coil1Inductance(10, 1, -2); },
      [] { coil1Inductance(10, 1, INFINITY); },
      [] { coil2Inductance(10, 1, 0, 20); },
      [] { coil2Inductance(10, 1, 0.999, 20); },  // a length below the wire holds no turn
      [] { coil2Inductance(10, 1, 10, 1e13); },
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    try {
      cases[i]();
      ADD_FAILURE() << "case " << i << " was accepted";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.kind(), FailureKind::OutsideModel) << "case " << i;
      EXPECT_FALSE(failure.detail().empty()) << "case " << i;
    }
  }
}

}  // namespace
}  // namespace tolm::accurate
