#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot/ScaledUnit.h"

namespace tolm {
namespace {

TEST(ScaledUnit, TheLargestPrefixThatLeavesTheLargestValueAtOneOrMore) {
  struct Case {
    std::string unit;
    double largest;
    std::string scaled;
    double divisor;
  };
  const std::vector<Case> cases{
      {"nH", 999, "nH", 1},      {"nH", 1000, "µH", 1e3},      {"nH", 2.5e6, "mH", 1e6},
      {"nH", 0.5, "pH", 1e-3},   {"nH", -448216.3, "µH", 1e3},  // a negative classic figure
      {"Hz", 3e7, "MHz", 1e6},   {"Hz", 3000, "kHz", 1e3},     {"MHz", 1500, "GHz", 1e3},
      {"ohm", 0.05, "mΩ", 1e-3}, {"ohm", 12, "Ω", 1},          {"pF", 4.7, "pF", 1},
      {"nH", 0, "nH", 1},        {"mm", 2500, "mm", 1},        {"", 120, "", 1},
      {"percent", 3, "%", 1},
  };
  for (const Case& test : cases) {
    const ScaledUnit scaled = scaleUnit(test.unit, test.largest);
    EXPECT_EQ(scaled.unit, test.scaled) << test.unit << ' ' << test.largest;
    EXPECT_DOUBLE_EQ(scaled.divisor, test.divisor) << test.unit << ' ' << test.largest;
  }
}

TEST(ScaledUnit, AxisLabelNamesTheQuantityAndItsUnit) {
  EXPECT_EQ(axisLabel("L", "µH"), "L / µH");
  EXPECT_EQ(axisLabel("Q", ""), "Q");
}

}  // namespace
}  // namespace tolm
