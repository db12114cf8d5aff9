#pragma once

#include <string>

#include "plot/Chart.h"
#include "plot/PictureFormat.h"

namespace tolm {

// Draws a chart as a picture file's bytes. Throws Failure when it cannot: a plotting driver the
// format needs is missing (DeviceUnavailable), or the chart has nothing to draw (OutsideModel).
class ChartRenderer {
 public:
  virtual ~ChartRenderer() = default;
  virtual std::string render(const Chart& chart, const PictureRequest& request) = 0;
};

}  // namespace tolm
