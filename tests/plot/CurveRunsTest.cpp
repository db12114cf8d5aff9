#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "plot/CurveRuns.h"

namespace tolm {
namespace {

std::vector<std::pair<std::size_t, std::size_t>> runsOf(const ChartCurve& curve, bool logX,
                                                        bool logY) {
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  for (const CurveRun& run : drawableRuns(curve, logX, logY)) runs.emplace_back(run.begin, run.end);
  return runs;
}

TEST(CurveRuns, AFailedPointIsAGapNeverZero) {
  const double gap = std::nan("");
  const ChartCurve curve{"", {1, 2, 3, 4, 5, 6, 7}, {gap, 10, 20, gap, 40, gap, gap}};
  using Runs = std::vector<std::pair<std::size_t, std::size_t>>;
  EXPECT_EQ(runsOf(curve, false, false), (Runs{{1, 3}, {4, 5}}));

  const ChartCurve signs{"", {0, 1, 2, 3, 4}, {5, -1, 6, 7, 0}};
  EXPECT_EQ(runsOf(signs, false, false), (Runs{{0, 5}}));
  EXPECT_EQ(runsOf(signs, false, true), (Runs{{0, 1}, {2, 4}}));
  EXPECT_EQ(runsOf(signs, true, false), (Runs{{1, 5}}));
  EXPECT_TRUE(runsOf(ChartCurve{"", {1, 2}, {gap, gap}}, false, false).empty());
}

}  // namespace
}  // namespace tolm
