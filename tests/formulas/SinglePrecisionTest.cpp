#include "formulas/SinglePrecision.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace tolm {
namespace {

FailureKind failureOf(auto&& operation) {
  try {
    operation();
  } catch (const Failure& failure) {
    return failure.kind();
  }
  ADD_FAILURE() << "no failure";
  return FailureKind::DeviceFault;
}

TEST(StoreSingle, OverflowsOnlyWhereRoundingReachesInfinity) {
  constexpr double halfwayAboveLargest = 0x1.ffffffp+127;
  EXPECT_EQ(storeSingle(std::nextafter(halfwayAboveLargest, 0.0)), FLT_MAX);
  EXPECT_EQ(storeSingle(-std::nextafter(halfwayAboveLargest, 0.0)), -FLT_MAX);
  for (double beyond : {halfwayAboveLargest, -halfwayAboveLargest, 1e300}) {
    EXPECT_EQ(failureOf([&] { storeSingle(beyond); }), FailureKind::Overflow) << beyond;
  }
  // Too small for single precision is no failure.
  EXPECT_EQ(storeSingle(1e-50), 0.0f);
}

TEST(CheckedArithmetic, RefusesWhatCannotBeComputed) {
  EXPECT_EQ(failureOf([] { checkedLog(0); }), FailureKind::IllegalFunctionCall);
  EXPECT_EQ(failureOf([] { checkedLog(-1e-300); }), FailureKind::IllegalFunctionCall);
  EXPECT_EQ(failureOf([] { checkedSqrt(-1e-300); }), FailureKind::IllegalFunctionCall);
  EXPECT_EQ(failureOf([] { checkedDivide(1, -0.0); }), FailureKind::DivisionByZero);
  EXPECT_EQ(failureOf([] { checkedDivide(0, 0); }), FailureKind::DivisionByZero);
  EXPECT_EQ(checkedSqrt(0), 0);
  EXPECT_EQ(checkedLog(1e-300), std::log(1e-300));
  EXPECT_EQ(checkedDivide(0, 1e-300), 0);
}

}  // namespace
}  // namespace tolm
