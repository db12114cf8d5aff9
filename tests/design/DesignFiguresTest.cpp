#include "design/DesignFigures.h"

#include <gtest/gtest.h>

#include <cmath>

#include "structures/Failure.h"
#include "structures/FieldTable.h"

namespace tolm {
namespace {

DesignProblem coil1Turns(double target) {
  DesignProblem problem{StructureId::Coil1, fieldNamed(StructureId::Coil1, "N"), {}, target};
  problem.values.coil1 = {.Di = 10, .d = 1};
  return problem;
}

// Each whole-turn design carries both figures and the chosen one's error, below and above.
TEST(DesignFigures, ShowEachDesignByBothMethodsAndTheChosenOnesError) {
  const InductanceMethods methods{
      [](StructureId s, const DesignValues& v) { return classicInductance(s, v) * 1.1; },
      classicInductance};
  const DesignOutcome outcome = designFor(coil1Turns(1000), MethodChoice::Accurate, methods);
  ASSERT_EQ(outcome.designs.size(), 2u);
  const PracticalDesign& below = outcome.designs[0];
  const PracticalDesign& above = outcome.designs[1];
  EXPECT_EQ(below.values.coil1.N, std::floor(outcome.solution.value));
  EXPECT_EQ(above.values.coil1.N, std::ceil(outcome.solution.value));
  for (const PracticalDesign& design : outcome.designs) {
    ASSERT_TRUE(design.accurate.nanohenries && design.classic.nanohenries);
    EXPECT_DOUBLE_EQ(*design.accurate.nanohenries, *design.classic.nanohenries * 1.1);
    EXPECT_DOUBLE_EQ(*design.errorPercent, (*design.accurate.nanohenries - 1000) / 10);
    ASSERT_TRUE(design.winding.has_value());
    EXPECT_DOUBLE_EQ(design.winding->length, design.values.coil1.N * 1.0);
  }
  EXPECT_LT(*below.errorPercent, 0);
  EXPECT_GT(*above.errorPercent, 0);
}

// The other method's failure is named beside the chosen one's figure.
TEST(DesignFigures, NameTheOtherMethodsFailure) {
  const InductanceMethods methods{[](StructureId, const DesignValues&) -> double {
                                    throw Failure(FailureKind::OutsideModel, "too fat");
                                  },
                                  classicInductance};
  const DesignOutcome outcome = designFor(coil1Turns(1000), MethodChoice::Classic, methods);
  ASSERT_FALSE(outcome.designs.empty());
  EXPECT_FALSE(outcome.designs[0].accurate.nanohenries.has_value());
  EXPECT_EQ(outcome.designs[0].accurate.failure, "too fat");
  EXPECT_TRUE(outcome.designs[0].errorPercent.has_value());
}

}  // namespace
}  // namespace tolm
