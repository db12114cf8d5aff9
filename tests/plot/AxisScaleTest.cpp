#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "plot/AxisScale.h"
#include "structures/Failure.h"

namespace tolm {
namespace {

constexpr double gap = std::numeric_limits<double>::quiet_NaN();

struct ScaleCase {
  std::vector<double> values;
  bool logarithmic;
  double low, high, tickStep;
};

TEST(AxisScale, CoversTheDrawableValuesWithRoundEnds) {
  const std::vector<ScaleCase> cases{
      {{1, 100}, false, 0, 100, 20},
      {{3.2, 47.9}, false, 0, 50, 10},
      {{-0.3, 0.42}, false, -0.4, 0.6, 0.2},
      {{1606.9, 1607.2}, false, 1606.9, 1607.2, 0.1},
      {{12.5, gap, 880, std::numeric_limits<double>::infinity()}, false, 0, 1000, 200},
      {{7}, false, 6, 8, 0.5},  // one value: widened by a tenth either side
      {{0}, false, -1, 1, 0.5},
      {{1e6, 3e7}, true, 1e6, 5e7, 0},
      {{0.0213, 412}, true, 0.02, 500, 0},
      {{-5, 0, 3, 80}, true, 2, 100, 0},  // at or below zero: a gap on a log axis
      {{5}, true, 2, 10, 0},
  };
  for (const ScaleCase& test : cases) {
    const AxisScale scale = scaleAxis(test.values, test.logarithmic, 6);
    SCOPED_TRACE(::testing::PrintToString(test.values));
    EXPECT_EQ(scale.logarithmic, test.logarithmic);
    EXPECT_NEAR(scale.low, test.low, 1e-9 * std::abs(test.high));
    EXPECT_NEAR(scale.high, test.high, 1e-9 * std::abs(test.high));
    EXPECT_NEAR(scale.tickStep, test.tickStep, 1e-12 * std::abs(test.high));
    if (!test.logarithmic) {
      EXPECT_LE((scale.high - scale.low) / scale.tickStep, 5 + 1e-9);
    }
  }
}

TEST(AxisScale, FewerTicksTakeLongerSteps) {
  const std::vector<double> values{0, 97};
  EXPECT_EQ(scaleAxis(values, false, 11).tickStep, 10);
  EXPECT_EQ(scaleAxis(values, false, 3).tickStep, 50);
  EXPECT_EQ(scaleAxis(values, false, 2).high, 100);
}

TEST(AxisScale, NothingDrawableIsAFailure) {
  for (const std::vector<double>& values :
       {std::vector<double>{}, std::vector<double>{gap, gap}, std::vector<double>{-1, 0}}) {
    try {
      scaleAxis(values, !values.empty() && values[0] == -1, 5);
      ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.kind(), FailureKind::OutsideModel);
    }
  }
}

TEST(AxisScale, AShortLogAxisIsLabelledAtTwoAndFiveTimesAPowerOfTen) {
  EXPECT_EQ(intermediateLabels(AxisScale{0.1, 2, true, 0}), (std::vector<double>{0.2, 0.5, 2}));
  EXPECT_EQ(intermediateLabels(AxisScale{1e6, 5e7, true, 0}),
            (std::vector<double>{2e6, 5e6, 2e7, 5e7}));
  EXPECT_TRUE(intermediateLabels(AxisScale{0.01, 100, true, 0}).empty());  // decades enough
  EXPECT_TRUE(intermediateLabels(AxisScale{0, 100, false, 20}).empty());
}

TEST(AxisScale, TickTextHasTheDecimalsOfTheStep) {
  const AxisScale tenths{-0.4, 0.6, false, 0.2};
  EXPECT_EQ(tickText(tenths, 0.2), "0.2");
  EXPECT_EQ(tickText(tenths, -0.4), "-0.4");
  EXPECT_EQ(tickText(tenths, -1e-17), "0.0");  // no "-0.0" from rounding
  const AxisScale hundreds{0, 1000, false, 200};
  EXPECT_EQ(tickText(hundreds, 600), "600");
  const AxisScale millions{0, 3e6, false, 1e6};
  EXPECT_EQ(tickText(millions, 2e6), "2e+06");
  const AxisScale decades{0.01, 100, true, 0};
  EXPECT_EQ(tickText(decades, 0.01), "0.01");
  EXPECT_EQ(tickText(decades, 100), "100");
}

}  // namespace
}  // namespace tolm
