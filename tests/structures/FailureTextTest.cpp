#include <gtest/gtest.h>

#include "structures/Failure.h"

namespace tolm {
namespace {

// A user reads what went wrong, never the kind's name the screen knows it by; the reason alone
// stays as it was.
TEST(FailureText, ForUsersSaysWhatWentWrong) {
  using K = FailureKind;
  const auto forUsers = [](const Failure& failure) {
    return failureText(failure, FailureWording::ForUsers);
  };
  EXPECT_EQ(forUsers(Failure(K::OutsideModel, "the turns do not fit inside Do")),
            "the turns do not fit inside Do");
  EXPECT_EQ(forUsers(Failure(K::IllegalFunctionCall, "the logarithm of 0")),
            "the formula cannot take these inputs: the logarithm of 0");
  EXPECT_EQ(forUsers(Failure(K::DivisionByZero)), "the formula divides by zero for these inputs");
  EXPECT_EQ(forUsers(Failure(K::Overflow)),
            "the result is beyond 3.4E+38, the largest single-precision number");
  EXPECT_EQ(failureText(Failure(K::Overflow), FailureWording::Reason), "Overflow");
  EXPECT_EQ(failureText(Failure(K::OutsideModel, "too fat"), FailureWording::Reason), "too fat");
}

}  // namespace
}  // namespace tolm
