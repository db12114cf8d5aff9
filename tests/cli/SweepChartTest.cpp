#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cli/args/UsageError.h"
#include "cli/plot/PlotFigures.h"
#include "cli/plot/SweepChart.h"

namespace tolm {
namespace {

// The coil's figures at its working frequency keep their unit in their key ("R_ohm").
OutputColumn electrical(const std::string& key) {
  return {ColumnRole::Flag, key, "", "electrical_" + key, {"electrical", key}};
}

// The columns of a sweep over a frequency, as tolm calc writes them.
std::vector<OutputColumn> frequencyColumns() {
  return {
      {ColumnRole::Structure, "structure", "", "structure", {"structure"}},
      fieldColumn(ColumnRole::Input, "N", "", "inputs"),
      fieldColumn(ColumnRole::Input, "d", "mm", "inputs"),
      fieldColumn(ColumnRole::Input, "f", "Hz", "inputs"),
      electrical("L_nH"),
      electrical("R_ohm"),
      electrical("Q"),
      electrical("SRF_MHz"),
      fieldColumn(ColumnRole::Result, "L", "nH", "results"),
      {ColumnRole::Failure, "failure", "", "failure", {"failure"}},
      electrical("material"),  // words and flags are no figures
      electrical("SRF_estimate"),
  };
}

TEST(PlotFigures, NamedByKeyPathByLastKeyOrBySymbol) {
  const std::vector<OutputColumn> columns = frequencyColumns();
  const auto columnsOf = [&](const std::vector<std::string>& names) {
    std::vector<std::vector<std::size_t>> panels;
    for (const PlotFigure& figure : choosePlotFigures(columns, names, "N"))
      panels.push_back(figure.columns);
    return panels;
  };
  using Panels = std::vector<std::vector<std::size_t>>;
  EXPECT_EQ(columnsOf({"electrical.L_nH", "Q"}), (Panels{{4}, {6}}));
  EXPECT_EQ(columnsOf({"L_nH"}), (Panels{{4, 8}}));
  EXPECT_EQ(columnsOf({"L", "R_ohm"}), (Panels{{4, 8}, {5}}));
  EXPECT_EQ(columnsOf({}), (Panels{{8}}));  // the classic L: no accurate columns here
  try {
    columnsOf({"N"});  // an input is no figure
    ADD_FAILURE() << "no refusal";
  } catch (const UsageError& error) {
    EXPECT_EQ(std::string(error.what()),
              "--y=N: no such figure (electrical.L_nH, electrical.R_ohm, electrical.Q, "
              "electrical.SRF_MHz, results.L_nH)");
  }
}

TEST(PlotFigures, OverTheFrequencyLRAndQEachOnItsOwnAxisAndTheResonanceMarked) {
  const std::vector<OutputColumn> columns = frequencyColumns();
  const std::vector<PlotFigure> figures = choosePlotFigures(columns, {}, "f");
  ASSERT_EQ(figures.size(), 3u);
  EXPECT_EQ(figures[0].columns, std::vector<std::size_t>{4});
  EXPECT_EQ(figures[1].columns, std::vector<std::size_t>{5});
  EXPECT_EQ(figures[2].columns, std::vector<std::size_t>{6});
  EXPECT_EQ(defaultPlotMarker(columns, "f"), 7u);
  EXPECT_EQ(defaultPlotMarker(columns, "N"), std::nullopt);
}

OutputRecord design(float turns, float frequency, const OutputValue& inductance, float resonance) {
  return {std::string("Cyl. coil 1"),
          turns,
          0.5f,
          frequency,
          inductance,
          0.25,
          40.0f,
          resonance,
          1000.0f,
          std::string(),
          std::string("copper"),
          false};
}

TEST(SweepChart, ACurveForEachValueOfTheFirstInputInReadableUnitsWithGapsAndTheMarker) {
  const std::vector<OutputColumn> columns = frequencyColumns();
  PlotInputs inputs{3, 3, 1, 2, {2}};  // f along x, a curve for each N, d fixed
  SweepChart sweep(columns, inputs, choosePlotFigures(columns, {"L_nH", "Q"}, "f"), 7, false, true);
  sweep.add(design(10, 1e6, 2500.0f, 30));
  sweep.add(design(10, 2e6, std::monostate{}, 30));  // failed
  sweep.add(design(10, 3e6, 2700.0f, 30));
  sweep.add(design(20, 1e6, 9000.0f, 12.5));
  sweep.add(design(20, 2e6, 9100.0f, 12.5));
  sweep.add(design(20, 3e6, 9200.0f, 12.5));
  const Chart chart = sweep.chart();

  EXPECT_EQ(chart.title, "Cyl. coil 1: d = 0.5 mm");
  EXPECT_EQ(chart.x.label, "f / MHz");
  ASSERT_EQ(chart.panels.size(), 2u);
  const ChartPanel& inductance = chart.panels[0];
  EXPECT_EQ(inductance.y.label, "L / µH");
  EXPECT_TRUE(inductance.y.logarithmic);
  ASSERT_EQ(inductance.curves.size(), 4u);  // two methods, two N each
  EXPECT_EQ(inductance.curves[0].label, "electrical, N = 10");
  EXPECT_EQ(inductance.curves[1].label, "electrical, N = 20");
  EXPECT_EQ(inductance.curves[2].label, "classic, N = 10");
  EXPECT_EQ(inductance.curves[0].x, (std::vector<double>{1, 2, 3}));
  EXPECT_DOUBLE_EQ(inductance.curves[0].y[0], 2.5);
  EXPECT_TRUE(std::isnan(inductance.curves[0].y[1]));
  EXPECT_DOUBLE_EQ(inductance.curves[1].y[2], 9.2);
  EXPECT_EQ(chart.panels[1].y.label, "Q");
  EXPECT_EQ(chart.panels[1].curves[0].label, "N = 10");

  ASSERT_EQ(inductance.markers.size(), 2u);
  EXPECT_DOUBLE_EQ(inductance.markers[0].x, 30);
  EXPECT_EQ(inductance.markers[0].label, "SRF 30 MHz");
  EXPECT_DOUBLE_EQ(inductance.markers[1].x, 12.5);
}

TEST(SweepChart, AGuardedDesignIsAGapAndNoEndOfTheXAxis) {
  const std::vector<OutputColumn> columns{
      {ColumnRole::Structure, "structure", "", "structure", {"structure"}},
      fieldColumn(ColumnRole::Input, "d", "mm", "inputs"),
      fieldColumn(ColumnRole::Result, "L", "nH", "results"),
      {ColumnRole::Guarded, "guarded", "", "guarded", {"guarded"}},
  };
  SweepChart sweep(columns, PlotInputs{1, 3, std::nullopt, 1, {}},
                   choosePlotFigures(columns, {}, "d"), std::nullopt, true, false);
  sweep.add({std::string("Wire"), 1e-5f, 330.0878f, true});  // d = 0 given
  sweep.add({std::string("Wire"), 0.5f, 113.74223f, false});
  sweep.add({std::string("Wire"), 1.0f, 99.92929f, false});
  const Chart chart = sweep.chart();
  const ChartCurve& curve = chart.panels.at(0).curves.at(0);
  EXPECT_TRUE(std::isnan(curve.x[0]));
  EXPECT_TRUE(std::isnan(curve.y[0]));
  EXPECT_FLOAT_EQ(static_cast<float>(curve.y[1]), 113.74223f);
}

TEST(SweepChart, RefusesMoreCurvesThanStayApart) {
  const std::vector<OutputColumn> columns = frequencyColumns();
  EXPECT_THROW(SweepChart(columns, PlotInputs{3, 5, 1, 11, {}},
                          choosePlotFigures(columns, {"L"}, "f"), std::nullopt, false, false),
               UsageError);
}

}  // namespace
}  // namespace tolm
