#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "accurate/AccurateMethods.h"
#include "accurate/RingInductance.h"
#include "accurate/TurnPairMutual.h"

namespace tolm::accurate {
namespace {

// The windings laid out turn by turn, each turn a ring with the weight of its fraction, and the
// plain sum over every pair: the reference for the library's sums, which integrate the far part.
// A fractional turn is an arc with its own inductance.
struct Turn {
  double radius, z, weight;
};

double turnByTurn(const std::vector<Turn>& turns, double wireRadius) {
  double sum = 0;
  for (std::size_t i = 0; i < turns.size(); ++i) {
    sum += arcSelfInductance(turns[i].radius, wireRadius, turns[i].weight);
    for (std::size_t j = i + 1; j < turns.size(); ++j) {
      sum += 2 * turns[i].weight * turns[j].weight *
             turnPairMutual(turns[i].radius, turns[j].radius, turns[j].z - turns[i].z, wireRadius);
    }
  }
  return sum;
}

std::vector<Turn> coil2Turns(double Di, double d, double l, double N) {
  const auto perLayer = std::llround(l / d);
  std::vector<Turn> turns;
  for (long long i = 0; static_cast<double>(i) < std::ceil(N); ++i) {
    const long long layerNumber = i / perLayer;  // whole layers before this turn
    const auto layer = static_cast<double>(layerNumber), place = static_cast<double>(i % perLayer);
    turns.push_back(
        {(Di + d) / 2 + layer * d, place * d, std::min(1.0, N - static_cast<double>(i))});
  }
  return turns;
}

std::vector<Turn> spiralTurns(double Do, double s, double d, double N) {
  std::vector<Turn> turns;
  for (long long i = 0; static_cast<double>(i) < std::ceil(N); ++i) {
    const auto turn = static_cast<double>(i);
    turns.push_back({(Do - d) / 2 - turn * (s + d), 0, std::min(1.0, N - turn)});
  }
  return turns;
}

constexpr double agreement = 1e-5;

TEST(TurnByTurn, MultilayerCoils) {
  const struct {
    double Di, d, l, N;
  } designs[] = {
      {20, 1, 10, 100},                            // full layers only
      {10, 1, 2, 50},                              // two turns a layer
      {10, 1, 1, 300},                             // a flat stack of single turns
      {10, 1, 30, 520},                            // a partly filled last layer
      {2, 1, 50, 430.5},                           // fat wire on a thin former, a fractional turn
      {100, 0.5, 5, 400.25}, {0.1, 1, 20, 600},    // almost no former
      {10, 1, 100, 100},                           // one layer, shorter than l
      {2, 0.05, 1, 400},     {20, 0.3, 15, 1000},  // l / d whole, below it in floating point
  };
  for (const auto& c : designs) {
    const double expected = turnByTurn(coil2Turns(c.Di, c.d, c.l, c.N), c.d / 2);
    EXPECT_NEAR(coil2Inductance(c.Di, c.d, c.l, c.N).low, expected, agreement * expected)
        << c.Di << " " << c.d << " " << c.l << " " << c.N;
  }
}

TEST(TurnByTurn, OneLayerCoilsAndSpirals) {
  for (double N : {1.0, 5.5, 20.0, 150.0, 600.75}) {
    const double expected = turnByTurn(coil2Turns(10, 1, 1e9, N), 0.5);
    EXPECT_NEAR(coil1Inductance(10, 1, N).low, expected, agreement * expected) << N;
  }
  const struct {
    double Do, s, d, N;
  } spirals[] = {{50, 1, 1, 10}, {500, 0.1, 1, 200.5}, {3000, 0.5, 1, 999}, {150, 5, 1, 9.3}};
  for (const auto& c : spirals) {
    const double expected = turnByTurn(spiralTurns(c.Do, c.s, c.d, c.N), c.d / 2);
    EXPECT_NEAR(spiralInductance(c.Do, c.s, c.d, c.N).low, expected, agreement * expected)
        << c.Do << " " << c.s << " " << c.d << " " << c.N;
  }
}

// The high-frequency limit loses each turn's internal inductance, mu0·r/4 times its weight.
TEST(TurnByTurn, HighFrequencyLosesTheInternalInductance) {
  const auto turns = coil2Turns(10, 1, 3, 7.5);
  double internal = 0;
  for (const auto& turn : turns) internal += turn.weight * mu0 * turn.radius / 4;
  const Inductance coil = coil2Inductance(10, 1, 3, 7.5);
  EXPECT_NEAR(coil.low - coil.high, internal, 1e-12 * internal);
}

}  // namespace
}  // namespace tolm::accurate
