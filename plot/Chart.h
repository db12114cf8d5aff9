#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tolm {

// A quantity along an axis, with its unit in the label ("L / µH").
struct ChartAxis {
  std::string label;
  bool logarithmic = false;
};

// One curve: a y value for each x. A y that is not a finite number (a design that failed) is a
// gap in the curve; on a logarithmic axis so is a value at or below zero.
struct ChartCurve {
  std::string label;  // the legend's text; empty when the chart has one curve a panel
  std::vector<double> x;
  std::vector<double> y;
  // How the curve is told from the others: its colour and its dashes, each one of a few that
  // come back in turn (0: the first colour, a solid line).
  std::size_t colour = 0;
  std::size_t dashes = 0;
};

// A vertical line across a panel at x, with its label (a resonance in the range).
struct ChartMarker {
  double x = 0;
  std::string label;
};

// One set of axes, sharing the chart's x axis with the panels above and below it.
struct ChartPanel {
  ChartAxis y;
  std::vector<ChartCurve> curves;
  std::vector<ChartMarker> markers;
};

// What a chart shows, whatever it is drawn with: panels stacked from top to bottom.
struct Chart {
  std::string title;
  ChartAxis x;
  std::string legendTitle;  // what the curves' labels are values of ("Di"); may be empty
  std::vector<ChartPanel> panels;
};

}  // namespace tolm
