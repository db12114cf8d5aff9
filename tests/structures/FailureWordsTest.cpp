#include <gtest/gtest.h>

#include "structures/FailureWords.h"

namespace tolm {
namespace {

// A user reads what went wrong, never the kind's name the screen knows it by.
TEST(FailureWords, SayWhatWentWrong) {
  using K = FailureKind;
  EXPECT_EQ(failureWords(Failure(K::OutsideModel, "the turns do not fit inside Do")),
            "the turns do not fit inside Do");
  EXPECT_EQ(failureWords(Failure(K::IllegalFunctionCall, "the logarithm of 0")),
            "the formula cannot take these inputs: the logarithm of 0");
  EXPECT_EQ(failureWords(Failure(K::DivisionByZero)),
            "the formula divides by zero for these inputs");
  EXPECT_EQ(failureWords(Failure(K::Overflow)),
            "the result is beyond 3.4E+38, the largest single-precision number");
}

}  // namespace
}  // namespace tolm
