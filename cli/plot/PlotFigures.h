#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "cli/output/OutputColumn.h"

namespace tolm {

// One panel of a plot: the output's columns drawn on one y axis, the quantity of the first named
// on it ("L").
struct PlotFigure {
  std::vector<std::size_t> columns;  // indexes into the output's columns
};

// A column's JSON keys joined by dots: "accurate.low.L_nH".
std::string keyPath(const OutputColumn& column);

// What a column's figure is of and its unit, as an axis names them: its own symbol and unit, or
// for a column that keeps its unit in its key ("SRF_MHz") the two parts of the key.
struct PlotQuantity {
  std::string symbol;
  std::string unit;
};
PlotQuantity quantityOf(const OutputColumn& column);

// The panels of a plot of a sweep over the input sweptSymbol. Each name (as --y gives them) is a
// panel of the columns it names: by their whole key path ("accurate.low.L_nH"), their last key
// ("L_nH", every method's) or their symbol ("L"). Without names, the defaults for the swept
// input. Throws UsageError for a name no figure of the output has.
std::vector<PlotFigure> choosePlotFigures(const std::vector<OutputColumn>& columns,
                                          const std::vector<std::string>& names,
                                          const std::string& sweptSymbol);

// The column whose value the default plot over sweptSymbol marks on its x axis (the
// self-resonant frequency over f), when the output has one.
std::optional<std::size_t> defaultPlotMarker(const std::vector<OutputColumn>& columns,
                                             const std::string& sweptSymbol);

}  // namespace tolm
