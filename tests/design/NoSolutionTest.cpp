#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "design/DesignFigures.h"
#include "design/DesignSolver.h"
#include "structures/Failure.h"
#include "structures/FieldTable.h"

namespace tolm {
namespace {

using S = StructureId;

struct Input {
  std::string_view symbol;
  float value;
};

DesignProblem problemOf(StructureId structure, std::string_view unknown, double target,
                        const std::vector<Input>& inputs) {
  DesignProblem problem{structure, fieldNamed(structure, unknown), {}, target};
  for (const Input& input : inputs)
    fieldNamed(structure, input.symbol)->of(problem.values) = input.value;
  return problem;
}

std::string reasonFor(const DesignProblem& problem, const InductanceMethod& method) {
  try {
    const DesignSolution solution = solveDesign(problem, method);
    return "solved: " + std::to_string(solution.value);
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.kind(), FailureKind::OutsideModel);
    return failure.detail();
  }
}

struct NoSolution {
  const char* name;
  StructureId structure;
  std::string_view unknown;
  double target;
  std::vector<Input> inputs;
  std::string reason;
};

// clang-format off
const NoSolution noSolutions[] = {
    {"TooFewForOneTurn", S::Coil1, "N", 1, {{"Di", 10}, {"d", 1}},
     "the target needs fewer than 1 turn; 17.89549 nH at N = 1 is already more"},
    {"ClassicSpiralPeaksBeforeTheTurnsFillDo", S::Spiral, "N", 1e3, {{"Do", 20}, {"s", 1}, {"d", 1}},
     "the inductance is not monotonic in N: it peaks near 210.7086 nH at N = 4.55"},
    {"NoTurnFitsInsideDo", S::Spiral, "N", 100, {{"Do", 1}, {"s", 1}, {"d", 1}},
     "one turn does not fit inside Do"},
    {"SpiralDoTooSmallForTheTurns", S::Spiral, "Do", 1, {{"N", 10}, {"s", 1}, {"d", 1}},
     "the target needs Do below 38 mm, where the turns no longer fit; 1244.5 nH at Do = 38 mm is already more"},
    {"ClassicCoil2PeaksInN", S::Coil2, "N", 1e7, {{"Di", 10}, {"d", 1}, {"l", 2}},
     "the inductance is not monotonic in N: it peaks near"},
    {"Coil2LongerThanOneLayer", S::Coil2, "l", 10, {{"Di", 10}, {"d", 1}, {"N", 20}},
     "the target needs l above N d (20 mm), more than one layer's length; 1790.186 nH at l = 20 mm is already more"},
    {"Coil1DiBeyondTheLimit", S::Coil1, "Di", 1e15, {{"d", 1}, {"N", 10}},
     "the target needs Di above 1000000 mm; "},
    {"WireShorterThanItsDiameter", S::Wire, "l", 0.01, {{"d", 1}},
     "the target needs a wire shorter than its diameter (l below 1 mm); 0.1772589 nH at l = 1 mm is already more"},
    {"ZeroDiameter", S::Coil1, "N", 1000, {{"Di", 10}}, "the wire diameter d must be greater than zero"},
    {"ZeroTarget", S::Coil1, "N", 0, {{"Di", 10}, {"d", 1}}, "the target L must be above 0 nH"},
    {"HalfATurnKnown", S::Loop, "Di", 1000, {{"d", 1}, {"N", 0.5}}, "N must be at least 1"},
    {"Coil2ShorterThanItsWire", S::Coil2, "N", 1000, {{"Di", 10}, {"d", 1}, {"l", 0.5}},
     "l must be at least d, one turn a layer"},
    {"Coil2OfTooManyLayers", S::Coil2, "Di", 1000, {{"d", 1}, {"l", 2}, {"N", 2001}},
     "the winding would have more than 1000 layers"},
};
// clang-format on

class DesignNoSolution : public testing::TestWithParam<NoSolution> {};

TEST_P(DesignNoSolution, NamesTheReason) {
  const NoSolution& c = GetParam();
  const std::string reason =
      reasonFor(problemOf(c.structure, c.unknown, c.target, c.inputs), classicInductance);
  EXPECT_EQ(reason.substr(0, c.reason.size()), c.reason) << reason;
}

INSTANTIATE_TEST_SUITE_P(Classic, DesignNoSolution, testing::ValuesIn(noSolutions),
                         [](const auto& info) { return std::string(info.param.name); });

// A method whose inductance jumps across the target has no solution within 0.01 %; where the
// unknown is built in whole steps, the designs either side of the step are the answer.
TEST(DesignSolver, SaysWhereTheInductanceJumpsAcrossTheTarget) {
  const InductanceMethod steps = [](StructureId, const DesignValues& v) {
    const double Di = v.coil1.Di, N = v.coil1.N;
    return Di + std::floor(Di) * 100 + N + std::floor(N) * 100;
  };
  EXPECT_EQ(reasonFor(problemOf(S::Coil1, "Di", 450, {{"d", 1}, {"N", 1}}), steps),
            "no value gives the target: the inductance jumps from 405 to 505 nH at Di = 4 mm");

  const DesignSolution solution =
      solveDesign(problemOf(S::Coil1, "N", 1350, {{"Di", 10}, {"d", 1}}), steps);
  EXPECT_FALSE(solution.exact);
  EXPECT_EQ(solution.value, 4);
  EXPECT_EQ(solution.practicalValues, (std::vector<float>{3, 4}));
}

// Past the most turns that fit inside Do, by a method that would still rise: a fractional turn
// takes the ring of a whole one.
TEST(DesignSolver, SaysWhenTheSpiralsTurnsNoLongerFit) {
  const InductanceMethod rising = [](StructureId, const DesignValues& v) {
    return double{v.spiral.N} * 100;
  };
  const DesignProblem problem = problemOf(S::Spiral, "N", 1e5, {{"Do", 20}, {"s", 1}, {"d", 1}});
  EXPECT_EQ(
      reasonFor(problem, rising),
      "the target needs more turns than fit inside Do (at most 5); 500 nH at N = 5 is the most");
}

// A rise or fall within the figure's rounding is no peak: the reason is the fit inside Do, by a
// method that wobbles in its last digits and by the accurate one on a spiral of 33333 turns.
TEST(DesignSolver, TakesARoundingWobbleForNoPeak) {
  const InductanceMethod wobbling = [](StructureId, const DesignValues& v) {
    return std::min(double{v.spiral.N}, 4.9) * 100 * (1 + 1e-13 * std::sin(v.spiral.N * 1e3));
  };
  EXPECT_EQ(reasonFor(problemOf(S::Spiral, "N", 1e5, {{"Do", 20}, {"s", 1}, {"d", 1}}), wobbling)
                .substr(0, 52),
            "the target needs more turns than fit inside Do (at m");
  EXPECT_EQ(reasonFor(problemOf(S::Spiral, "N", 1e30, {{"Do", 1e5}, {"s", 0.5}, {"d", 1}}),
                      inductanceMethods().accurate),
            "the target needs more turns than fit inside Do (at most 33333); 3.871991e13 nH at N "
            "= 33333 is the most");
}

// The peak of a method that rises and falls between scan points is found, and the rising side
// solved.
TEST(DesignSolver, SolvesOnTheRisingSideOfAPeak) {
  const InductanceMethod hump = [](StructureId, const DesignValues& v) {
    const double N = v.coil1.N;
    return 1000 - (N - 6) * (N - 6);
  };
  const DesignProblem problem = problemOf(S::Coil1, "N", 991, {{"Di", 10}, {"d", 1}});
  const DesignSolution solution = solveDesign(problem, hump);
  EXPECT_FLOAT_EQ(solution.value, 3);
  EXPECT_EQ(solution.practicalValues, std::vector<float>{3});
  EXPECT_EQ(reasonFor(problemOf(S::Coil1, "N", 1001, {{"Di", 10}, {"d", 1}}), hump),
            "the inductance is not monotonic in N: it peaks near 1000 nH at N = 6, short of the "
            "target");
}

}  // namespace
}  // namespace tolm
