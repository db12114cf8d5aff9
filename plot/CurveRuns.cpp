#include "plot/CurveRuns.h"

#include <algorithm>

#include "plot/AxisScale.h"

namespace tolm {

std::vector<CurveRun> drawableRuns(const ChartCurve& curve, bool logarithmicX, bool logarithmicY) {
  std::vector<CurveRun> runs;
  const std::size_t count = std::min(curve.x.size(), curve.y.size());
  std::size_t point = 0;
  while (point < count) {
    const auto drawable = [&](std::size_t i) {
      return isDrawable(curve.x[i], logarithmicX) && isDrawable(curve.y[i], logarithmicY);
    };
    while (point < count && !drawable(point)) ++point;
    const std::size_t begin = point;
    while (point < count && drawable(point)) ++point;
    if (point > begin) runs.push_back(CurveRun{begin, point});
  }
  return runs;
}

}  // namespace tolm
