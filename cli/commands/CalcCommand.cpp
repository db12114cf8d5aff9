#include "cli/commands/CalcCommand.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/args/ArgumentSweep.h"
#include "cli/args/StructureChoice.h"
#include "cli/args/UsageError.h"
#include "cli/commands/CalcColumns.h"
#include "cli/commands/CalcUsage.h"
#include "cli/commands/OptionChoice.h"
#include "cli/commands/SubcommandRun.h"
#include "cli/commands/SweepAndBatch.h"
#include "cli/output/DesignBlock.h"
#include "cli/plot/CalcPlot.h"
#include "cli/plot/SweepPlot.h"

namespace tolm {
namespace {

// The frequencies of a sweep with f=, each once, in their order.
std::vector<double> sweptFrequencies(const ArgumentSweep& sweep, const CalcColumns& columns) {
  std::vector<double> frequencies;
  const std::vector<InputField>& inputs = columns.inputs();
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    if (inputs[i].kind != ValueKind::Frequency || !sweep.given(i)) continue;
    sweep.forEach([&](const std::vector<InputValue>& values) {
      const double f = values[i].written;
      if (std::find(frequencies.begin(), frequencies.end(), f) == frequencies.end())
        frequencies.push_back(f);
    });
  }
  return frequencies;
}

// The inputs, their lengths without a unit in the one --unit names.
std::vector<InputField> inputsOf(const CalcRequest& request, const CalcColumns& columns) {
  return withUnitless(columns.inputs(),
                      request.unit.empty() ? LengthUnit::Millimetre : readUnitless(request.unit));
}

ExitStatus runDesigns(const CalcRequest& request, CalcColumns& columns, OutputFormat format,
                      const std::optional<PlotRequest>& plot, PlotPort* plots, std::ostream& out,
                      std::ostream& errors, const std::string& command) {
  const ArgumentSweep sweep(std::span(request.arguments).subspan(1), inputsOf(request, columns),
                            [&](const std::string& name) {
                              return notAnInputOf(columns.structure(), columns.inputs(), name);
                            });
  // A frequency sweep of a few hundred values at most shares each geometry's solution.
  if (sweep.count() <= 100000) {
    std::vector<double> frequencies = sweptFrequencies(sweep, columns);
    if (frequencies.size() <= 500) columns.setSweepFrequencies(std::move(frequencies));
  }
  const std::vector<OutputColumn>& outputColumns = columns.record().columns();
  std::optional<SweepChart> chart;
  if (plot) chart.emplace(sweepChartOf(sweep, outputColumns, *plot));
  // A picture on standard output takes the designs' place: they go nowhere.
  std::ostream nowhere(nullptr);
  const bool pictureOut = plot && plot->file == "-";
  ComputedDesign design;
  const ExitStatus status = writeSweep(
      sweep, format, outputColumns, format == OutputFormat::Text ? designBlock : fieldLine,
      fieldLine,
      [&](const std::vector<InputValue>& inputValues, OutputRecord& record) {
        columns.compute(inputValues, design);
        columns.record().fill(design, record);
        if (chart) chart->add(record);
        return !design.failure.empty();
      },
      pictureOut ? nowhere : out, errors, command);
  if (!chart) return status;
  if (plots == nullptr) {
    errors << command << ": --plot: plots cannot be drawn here\n";
    return ExitFailure;
  }
  return writePlot(chart->chart(), *plot, *plots, out, errors, command) ? status : ExitFailure;
}

// The electrical values given beside a batch take the checks they take on the command line.
void checkFixedElectrical(StructureId structure, const BatchDesigns& batch) {
  std::vector<InputField> inputs;
  std::vector<bool> given;
  std::vector<double> values;
  for (std::size_t i = 0; i < batch.inputs.size(); ++i) {
    if (!batch.inputs[i].optional) continue;
    inputs.push_back(batch.inputs[i]);
    given.push_back(batch.isFixed(i));
    values.push_back(batch.isFixed(i) ? batch.fixed[i]->written : 0);
  }
  readElectricalValues(structure, inputs, given, values);
}

}  // namespace

ExitStatus runCalc(const CalcRequest& request, std::istream& in, std::ostream& out,
                   std::ostream& errors, std::string_view programName, PlotPort* plots) {
  const std::string command = std::string(programName) + " calc";
  return runSubcommand(command, calcSynopsis(programName), out, errors, [&] {
    if (request.help) {
      out << calcUsageText(programName);
      return ExitSuccess;
    }
    if (!request.problem.empty()) throw UsageError(request.problem);
    const StructureId structure = readStructureArgument(request.arguments);
    const OutputFormat format = readOutputFormat(request.format, request.batch);
    CalcRequest designs = request;
    std::optional<ElectricalOptions> electrical = takeElectricalOptions(designs.arguments);
    CalcColumns columns(
        structure,
        readMethodOption(request.method,
                         {MethodOption::Classic, MethodOption::Accurate, MethodOption::Both},
                         MethodOption::Both),
        std::move(electrical));
    const std::optional<PlotRequest> plot = readPlotRequest(request.plot);
    if (!request.batch)
      return runDesigns(designs, columns, format, plot, plots, out, errors, command);
    if (plot) throw UsageError("--plot draws a sweep, not a batch");
    ComputedDesign design;
    BatchDesigns batch{inputsOf(request, columns), columns.batch().columns(),
                       [&](const std::vector<InputValue>& inputs, OutputRecord& results) {
                         columns.compute(inputs, design);
                         columns.batch().fill(design, results);
                       }};
    batch.structure = describe(structure).name;
    batch.fixed = readFixedValues(
        std::span(request.arguments).subspan(1), batch.inputs,
        [&](const std::string& name) { return notAnInputOf(structure, columns.inputs(), name); });
    checkFixedElectrical(structure, batch);
    return runBatch(format, batch, in, out, errors, command);
  });
}

}  // namespace tolm
