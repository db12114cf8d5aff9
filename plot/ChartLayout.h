#pragma once

#include <vector>

#include "plot/Chart.h"
#include "plot/PictureFormat.h"

namespace tolm {

// The width in pixels of a legend entry's line.
inline constexpr double legendSample = 40;

// A part of the picture as fractions of its width and height, from its lower left corner.
struct PictureArea {
  double left = 0, right = 1, bottom = 0, top = 1;
};

// Where a chart's panels go in a picture of a given size, with room for the title, the tick
// labels, the axis labels and a legend at the right, and how many ticks each axis has room for.
struct ChartLayout {
  std::vector<PictureArea> panels;  // from top to bottom
  int xTicks = 0;
  int yTicks = 0;
  bool legend = false;
};

ChartLayout layOutChart(const Chart& chart, PictureSize size);

}  // namespace tolm
