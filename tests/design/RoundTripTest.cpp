#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "design/DesignFigures.h"
#include "design/DesignSolver.h"
#include "structures/Failure.h"
#include "structures/FieldTable.h"
#include "tests/designs/OrdinaryDesigns.h"

namespace tolm {
namespace {

using S = StructureId;

std::string described(StructureId structure, const DesignValues& values) {
  std::string text(describe(structure).name);
  for (const FieldDescription& field : fieldsOf(structure))
    if (field.isInput())
      text += " " + std::string(field.symbol) + "=" + std::to_string(field.of(values));
  return text;
}

double inductanceWith(const DesignProblem& problem, float value, const InductanceMethod& method) {
  DesignValues values = problem.values;
  problem.unknown->of(values) = value;
  return method(problem.structure, values);
}

class DesignRoundTrip : public testing::TestWithParam<MethodChoice> {};

// The target of a drawn design, solved for each unknown in turn from the other inputs by the same
// method: the solution gives the target within 0.01 %, and the whole-number designs around it
// bracket it. Where the inductance steps across the target (the accurate multilayer coil's length,
// between whole turns a layer), the designs either side of the step bracket it.
TEST_P(DesignRoundTrip, SolutionsGiveTheTargetAndTheNeighboursBracketIt) {
  const InductanceMethod method = inductanceMethods()[GetParam()];
  std::mt19937 random(20261224);
  for (const DesignFamily& family : ordinaryDesignFamilies()) {
    for (std::string_view symbol : solvableUnknowns(family.structure)) {
      for (int draw = 0; draw < 40; ++draw) {
        const DesignValues base = drawDesign(family, random);
        DesignProblem problem{family.structure, solvableUnknown(family.structure, symbol), base,
                              method(family.structure, base)};
        SCOPED_TRACE(described(family.structure, base) + " solved for " + std::string(symbol));
        DesignSolution solution;
        try {
          solution = solveDesign(problem, method);
        } catch (const Failure& failure) {
          ADD_FAILURE() << failure.what();
          continue;
        }
        const double target = problem.targetNanohenries;
        if (solution.exact) {
          EXPECT_NEAR(inductanceWith(problem, solution.value, method), target, target * 1e-4);
        } else {
          EXPECT_TRUE(family.structure == S::Coil2 && symbol == "l");
          EXPECT_EQ(solution.practicalValues.size(), 2u);
        }
        ASSERT_FALSE(solution.practicalValues.empty());
        EXPECT_LE(solution.practicalValues.size(),
                  isSolvedInWholeSteps(family.structure, symbol) ? 2u : 1u);
        const double first = inductanceWith(problem, solution.practicalValues.front(), method);
        const double last = inductanceWith(problem, solution.practicalValues.back(), method);
        EXPECT_LE(std::min(first, last), target * (1 + 1e-6));
        EXPECT_GE(std::max(first, last), target * (1 - 1e-6));
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Methods, DesignRoundTrip,
                         testing::Values(MethodChoice::Classic, MethodChoice::Accurate),
                         [](const auto& info) {
                           return info.param == MethodChoice::Accurate ? "Accurate" : "Classic";
                         });

}  // namespace
}  // namespace tolm
