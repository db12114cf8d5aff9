#include "cli/plot/PlotFigures.h"

#include <algorithm>
#include <string_view>

#include "cli/args/UsageError.h"
#include "plot/ScaledUnit.h"

namespace tolm {
namespace {

// What a plot shows when --y names nothing, for a sweep over an input: a panel for each list of
// key paths (those in the output), and the key path of a figure to mark on the x axis. The first
// entry whose input matches serves; the last, with no input, any other sweep.
struct DefaultPlot {
  std::string_view swept;
  std::vector<std::vector<std::string_view>> panels;
  std::string_view marker;
};

const std::vector<DefaultPlot>& defaultPlots() {
  static const std::vector<DefaultPlot> plots{
      {"f", {{"electrical.L_nH"}, {"electrical.R_ohm"}, {"electrical.Q"}}, "electrical.SRF_MHz"},
      {{}, {{"results.L_nH", "accurate.low.L_nH"}}, {}},
  };
  return plots;
}

const DefaultPlot& defaultPlotFor(const std::string& sweptSymbol) {
  const std::vector<DefaultPlot>& plots = defaultPlots();
  const auto found = std::find_if(plots.begin(), plots.end(), [&](const DefaultPlot& plot) {
    return plot.swept == sweptSymbol || plot.swept.empty();
  });
  return *found;
}

// The columns that hold a number a design computed: the classic and accurate results, and the
// coil's figures at its working frequency (of those, the ones with a number's unit or Q).
bool isFigure(const OutputColumn& column) {
  if (column.jsonPath.empty()) return false;
  switch (column.role) {
    case ColumnRole::Result:
    case ColumnRole::Accurate:
    case ColumnRole::ClassicError:
      return true;
    default:
      return column.jsonPath.size() > 1 && column.jsonPath.front() == "electrical" &&
             (column.jsonPath.back() == "Q" || column.jsonPath.back() == "Q_apparent" ||
              !quantityOf(column).unit.empty());
  }
}

std::optional<std::size_t> columnAt(const std::vector<OutputColumn>& columns,
                                    std::string_view path) {
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (isFigure(columns[i]) && keyPath(columns[i]) == path) return i;
  return {};
}

template <typename Predicate>
std::vector<std::size_t> figuresWhere(const std::vector<OutputColumn>& columns, Predicate matches) {
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (isFigure(columns[i]) && matches(columns[i])) found.push_back(i);
  return found;
}

std::vector<std::size_t> columnsNamed(const std::vector<OutputColumn>& columns,
                                      const std::string& name) {
  if (const std::optional<std::size_t> exact = columnAt(columns, name)) return {*exact};
  std::vector<std::size_t> named = figuresWhere(
      columns, [&](const OutputColumn& column) { return column.jsonPath.back() == name; });
  if (named.empty())
    named = figuresWhere(
        columns, [&](const OutputColumn& column) { return quantityOf(column).symbol == name; });
  return named;
}

std::string figureNames(const std::vector<OutputColumn>& columns) {
  std::string names;
  for (const OutputColumn& column : columns)
    if (isFigure(column)) names += (names.empty() ? "" : ", ") + keyPath(column);
  return names;
}

}  // namespace

PlotQuantity quantityOf(const OutputColumn& column) {
  if (!column.unit.empty() || column.jsonPath.empty()) return {column.symbol, column.unit};
  const std::string& key = column.jsonPath.back();
  const std::size_t split = key.rfind('_');
  if (split == std::string::npos || split == 0) return {column.symbol, {}};
  const std::string unit = key.substr(split + 1);
  if (unit != "mm" && !unitSize(unit)) return {column.symbol, {}};
  return {key.substr(0, split), unit};
}

std::string keyPath(const OutputColumn& column) {
  std::string path;
  for (const std::string& key : column.jsonPath) path += (path.empty() ? "" : ".") + key;
  return path;
}

std::vector<PlotFigure> choosePlotFigures(const std::vector<OutputColumn>& columns,
                                          const std::vector<std::string>& names,
                                          const std::string& sweptSymbol) {
  std::vector<PlotFigure> figures;
  if (names.empty()) {
    for (const std::vector<std::string_view>& panel : defaultPlotFor(sweptSymbol).panels) {
      PlotFigure figure;
      for (const std::string_view path : panel)
        if (const std::optional<std::size_t> column = columnAt(columns, path))
          figure.columns.push_back(*column);
      if (!figure.columns.empty()) figures.push_back(std::move(figure));
    }
    if (figures.empty())
      throw UsageError("--y: no figure to plot by default; name one (" + figureNames(columns) +
                       ")");
    return figures;
  }
  for (const std::string& name : names) {
    PlotFigure figure{columnsNamed(columns, name)};
    if (figure.columns.empty())
      throw UsageError("--y=" + name + ": no such figure (" + figureNames(columns) + ")");
    figures.push_back(std::move(figure));
  }
  return figures;
}

std::optional<std::size_t> defaultPlotMarker(const std::vector<OutputColumn>& columns,
                                             const std::string& sweptSymbol) {
  const std::string_view marker = defaultPlotFor(sweptSymbol).marker;
  if (marker.empty()) return {};
  return columnAt(columns, marker);
}

}  // namespace tolm
