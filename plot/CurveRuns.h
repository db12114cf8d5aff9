#pragma once

#include <cstddef>
#include <vector>

#include "plot/Chart.h"

namespace tolm {

// The points [begin, end) of a curve that are drawn as one line: between gaps.
struct CurveRun {
  std::size_t begin = 0;
  std::size_t end = 0;
};

// A curve's runs of drawable points, in order; a point either axis cannot show ends a run, so a
// failed design leaves a gap and is never drawn as zero.
std::vector<CurveRun> drawableRuns(const ChartCurve& curve, bool logarithmicX, bool logarithmicY);

}  // namespace tolm
