#include "structures/DecimalValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tolm {
namespace {

// A stored float stands for its shortest decimal text: the double of that text, not the float's
// binary value widened.
TEST(DecimalValue, TheShortestTextReadAsADouble) {
  const struct {
    float stored;
    double written;
  } cases[] = {{0.05f, 0.05}, {0.3f, 0.3},          {15, 15},      {1.0f / 3, 0.33333334},
               {1e-5f, 1e-5}, {16777216, 16777216}, {-2.5f, -2.5}, {3.4028235e38f, 3.4028235e38}};
  for (const auto& c : cases) EXPECT_EQ(decimalValue(c.stored), c.written) << c.written;
  EXPECT_TRUE(std::isnan(decimalValue(std::numeric_limits<float>::quiet_NaN())));
  EXPECT_EQ(decimalValue(std::numeric_limits<float>::infinity()),
            std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace tolm
