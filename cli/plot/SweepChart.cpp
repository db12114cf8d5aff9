#include "cli/plot/SweepChart.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>

#include "cli/args/UsageError.h"
#include "cli/output/NumberOutput.h"
#include "plot/ScaledUnit.h"
#include "structures/ReadableNumber.h"

namespace tolm {
namespace {

constexpr double gap = std::numeric_limits<double>::quiet_NaN();

double numberIn(const OutputValue& value) {
  if (const auto* stored = std::get_if<float>(&value)) return *stored;
  if (const auto* precise = std::get_if<double>(&value)) return *precise;
  return gap;
}

std::string textOf(const OutputValue& value) {
  std::string text;
  if (const auto* stored = std::get_if<float>(&value)) appendShortest(text, *stored);
  if (const auto* precise = std::get_if<double>(&value)) appendShortest(text, *precise);
  if (const auto* words = std::get_if<std::string>(&value)) text = *words;
  return text;
}

// "Di = 10 mm"
std::string assignmentText(const OutputColumn& column, const OutputValue& value) {
  std::string text = column.symbol + " = " + textOf(value);
  if (!column.unit.empty()) text += " " + column.unit;
  return text;
}

// The group of the output a column's figure is in ("results", "accurate"), or its symbol.
const std::string& groupOf(const OutputColumn& column) {
  return column.jsonPath.size() > 1 ? column.jsonPath.front() : column.symbol;
}

// The method a figure comes from, for a panel of several: "classic", "accurate", and where the
// panel has the same method twice the rest of its key path, "accurate low".
std::string methodOf(const std::vector<OutputColumn>& columns, const PlotFigure& figure,
                     std::size_t column) {
  const OutputColumn& named = columns[column];
  std::string method = groupOf(named) == "results" ? "classic" : groupOf(named);
  const bool twice =
      std::any_of(figure.columns.begin(), figure.columns.end(), [&](std::size_t other) {
        return other != column && groupOf(columns[other]) == groupOf(named);
      });
  if (twice)
    for (std::size_t key = 1; key + 1 < named.jsonPath.size(); ++key)
      method += " " + named.jsonPath[key];
  return method;
}

double largestMagnitude(const std::vector<double>& values) {
  double largest = 0;
  for (const double value : values)
    if (std::isfinite(value)) largest = std::max(largest, std::abs(value));
  return largest;
}

}  // namespace

SweepChart::SweepChart(std::vector<OutputColumn> columns, PlotInputs inputs,
                       std::vector<PlotFigure> figures, std::optional<std::size_t> marker,
                       bool logarithmicX, bool logarithmicY)
    : columns_(std::move(columns)),
      inputs_(std::move(inputs)),
      figures_(std::move(figures)),
      marker_(marker),
      logarithmicX_(logarithmicX),
      logarithmicY_(logarithmicY),
      y_(columns_.size()),
      markerValues_(inputs_.curveCount, gap) {
  for (std::size_t column = 0; column < columns_.size(); ++column)
    if (columns_[column].role == ColumnRole::Guarded) guarded_ = column;
  for (const PlotFigure& figure : figures_) {
    const std::size_t curves = figure.columns.size() * inputs_.curveCount;
    if (curves > maxPlotCurves)
      throw UsageError("--plot: " + std::to_string(curves) + " curves on one axis, at most " +
                       std::to_string(maxPlotCurves) +
                       " (the second swept input gives a curve for each of its values)");
  }
}

void SweepChart::add(const OutputRecord& record) {
  const std::size_t curve = x_.size() / inputs_.points;
  if (x_.empty()) {
    for (std::size_t column = 0; column < columns_.size(); ++column)
      if (columns_[column].role == ColumnRole::Structure) title_ = textOf(record[column]);
    for (std::size_t i = 0; i < inputs_.fixed.size(); ++i)
      title_ += (i == 0 ? ": " : ", ") +
                assignmentText(columns_[inputs_.fixed[i]], record[inputs_.fixed[i]]);
  }
  if (inputs_.curves && curveValues_.size() == curve)
    curveValues_.push_back(assignmentText(columns_[*inputs_.curves], record[*inputs_.curves]));
  // A result computed with a guard value in place of a zero is not meaningful, and the accurate
  // methods give none there: the design is a gap, and its guard value no end of the x axis.
  const bool guarded = guarded_ && std::get_if<bool>(&record[*guarded_]) != nullptr &&
                       std::get<bool>(record[*guarded_]);
  x_.push_back(guarded ? gap : numberIn(record[inputs_.x]));
  for (const PlotFigure& figure : figures_)
    for (const std::size_t column : figure.columns)
      y_[column].push_back(guarded ? gap : numberIn(record[column]));
  if (marker_ && curve < markerValues_.size() && std::isnan(markerValues_[curve]))
    markerValues_[curve] = numberIn(record[*marker_]);
}

std::string SweepChart::curveLabel(const PlotFigure& figure, std::size_t column,
                                   std::size_t curve) const {
  std::string label;
  if (figure.columns.size() > 1) label = methodOf(columns_, figure, column);
  if (inputs_.curves && curve < curveValues_.size())
    label += (label.empty() ? "" : ", ") + curveValues_[curve];
  return label;
}

std::vector<ChartMarker> SweepChart::markers(double xDivisor) const {
  std::vector<ChartMarker> markers;
  if (!marker_) return markers;
  const PlotQuantity column = quantityOf(columns_[*marker_]);
  // The marker's value in the x axis's unit ("SRF_MHz" on an axis of f in Hz).
  const std::optional<double> markerSize = unitSize(column.unit);
  const std::optional<double> xSize = unitSize(quantityOf(columns_[inputs_.x]).unit);
  const double toX = markerSize && xSize ? *markerSize / *xSize : 1;
  for (const double value : markerValues_) {
    if (!std::isfinite(value)) continue;
    if (std::any_of(markers.begin(), markers.end(),
                    [&](const ChartMarker& marker) { return marker.x == value * toX / xDivisor; }))
      continue;
    // Four digits read at a glance beside a line; the output has them all.
    std::string label = column.symbol + " " + readableNumber(value, 4);
    if (!column.unit.empty()) label += " " + column.unit;
    markers.push_back(ChartMarker{value * toX / xDivisor, label});
  }
  return markers;
}

Chart SweepChart::chart() const {
  const PlotQuantity xColumn = quantityOf(columns_[inputs_.x]);
  const ScaledUnit xUnit = scaleUnit(xColumn.unit, largestMagnitude(x_));
  Chart chart{title_, {axisLabel(xColumn.symbol, xUnit.unit), logarithmicX_}, {}, {}};
  const std::vector<ChartMarker> marks = markers(xUnit.divisor);
  for (const PlotFigure& figure : figures_) {
    const PlotQuantity first = quantityOf(columns_[figure.columns.front()]);
    double largest = 0;
    for (const std::size_t column : figure.columns)
      largest = std::max(largest, largestMagnitude(y_[column]));
    const ScaledUnit yUnit = scaleUnit(first.unit, largest);
    ChartPanel panel{{axisLabel(first.symbol, yUnit.unit), logarithmicY_}, {}, marks};
    // A colour for each value of the curves' input, dashes for each method.
    for (std::size_t method = 0; method < figure.columns.size(); ++method) {
      const std::size_t column = figure.columns[method];
      for (std::size_t curve = 0; curve < inputs_.curveCount; ++curve) {
        ChartCurve drawn{curveLabel(figure, column, curve),
                         {},
                         {},
                         inputs_.curves ? curve : method,
                         inputs_.curves ? method : 0};
        const std::size_t begin = curve * inputs_.points;
        const std::size_t end = std::min(begin + inputs_.points, x_.size());
        for (std::size_t record = begin; record < end; ++record) {
          drawn.x.push_back(x_[record] / xUnit.divisor);
          drawn.y.push_back(y_[column][record] / yUnit.divisor);
        }
        panel.curves.push_back(std::move(drawn));
      }
    }
    chart.panels.push_back(std::move(panel));
  }
  return chart;
}

}  // namespace tolm
