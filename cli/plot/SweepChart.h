#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "cli/output/OutputColumn.h"
#include "cli/plot/PlotFigures.h"
#include "plot/Chart.h"

namespace tolm {

// The most curves a panel of a plot draws, so that they stay apart and the legend fits.
inline constexpr std::size_t maxPlotCurves = 20;

// Which columns of a sweep's records hold the inputs a plot is drawn over.
struct PlotInputs {
  std::size_t x = 0;                  // the swept input along the x axis
  std::size_t points = 1;             // how many values it takes
  std::optional<std::size_t> curves;  // another swept input: a curve for each of its values
  std::size_t curveCount = 1;         // how many values that one takes
  std::vector<std::size_t> fixed;     // the inputs given one value, named in the title
};

// A sweep's designs collected into a chart, one record at a time in the sweep's order, curve by
// curve (the x axis's input changing fastest): a panel for each figure, sharing the x axis, with
// each quantity in a unit that keeps its numbers readable. A design that failed, or whose results
// are not meaningful because a guard value stands in for a zero, leaves a gap.
class SweepChart {
 public:
  // Throws UsageError when a panel would hold more than maxPlotCurves curves.
  SweepChart(std::vector<OutputColumn> columns, PlotInputs inputs, std::vector<PlotFigure> figures,
             std::optional<std::size_t> marker, bool logarithmicX, bool logarithmicY);

  void add(const OutputRecord& record);
  Chart chart() const;

 private:
  std::string curveLabel(const PlotFigure& figure, std::size_t column, std::size_t curve) const;
  std::vector<ChartMarker> markers(double xDivisor) const;

  std::vector<OutputColumn> columns_;
  PlotInputs inputs_;
  std::vector<PlotFigure> figures_;
  std::optional<std::size_t> marker_;
  std::optional<std::size_t> guarded_;  // the column that says a guard value stands in
  bool logarithmicX_, logarithmicY_;
  std::string title_;
  std::vector<std::string> curveValues_;  // the second swept input's values as text
  std::vector<double> x_;                 // a value for each record
  std::vector<std::vector<double>> y_;    // for each column, a value for each record
  std::vector<double> markerValues_;      // for each curve, the first value the marker has
};

}  // namespace tolm
