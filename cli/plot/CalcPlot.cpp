#include "cli/plot/CalcPlot.h"

#include <string>

#include "cli/args/UsageError.h"

namespace tolm {

SweepChart sweepChartOf(const ArgumentSweep& sweep, const std::vector<OutputColumn>& columns,
                        const PlotRequest& request) {
  // The inputs' columns, in the order of the inputs.
  std::vector<std::size_t> inputColumns;
  for (std::size_t column = 0; column < columns.size(); ++column)
    if (columns[column].role == ColumnRole::Input) inputColumns.push_back(column);

  const auto& swept = sweep.swept();
  if (swept.empty())
    throw UsageError("--plot: no input is swept; give one a range, NAME=START:STOP:STEP");
  if (swept.size() > 2)
    throw UsageError("--plot: " + std::to_string(swept.size()) +
                     " inputs are swept; a plot shows one along its x axis and a curve for each "
                     "value of a second");
  // The last range changes fastest: it runs along the x axis, and the first, if there are two,
  // gives a curve for each of its values.
  PlotInputs inputs;
  inputs.x = inputColumns[swept.back().first];
  inputs.points = swept.back().second;
  if (swept.size() == 2) {
    inputs.curves = inputColumns[swept.front().first];
    inputs.curveCount = swept.front().second;
  }
  for (std::size_t input = 0; input < inputColumns.size(); ++input) {
    const bool isSwept = input == swept[0].first || (swept.size() == 2 && input == swept[1].first);
    if (sweep.given(input) && !isSwept) inputs.fixed.push_back(inputColumns[input]);
  }
  const std::string& sweptSymbol = columns[inputs.x].symbol;
  std::vector<PlotFigure> figures = choosePlotFigures(columns, request.figures, sweptSymbol);
  const std::optional<std::size_t> marker =
      request.figures.empty() ? defaultPlotMarker(columns, sweptSymbol) : std::nullopt;
  return SweepChart(columns, std::move(inputs), std::move(figures), marker, request.logarithmicX,
                    request.logarithmicY);
}

}  // namespace tolm
