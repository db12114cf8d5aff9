#include "cli/commands/CalcCommand.h"

#include <algorithm>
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

namespace tolm {
namespace {

// The frequencies of a sweep with f=, each once, in their order.
std::vector<double> sweptFrequencies(const ArgumentSweep& sweep, const CalcColumns& columns) {
  std::vector<double> frequencies;
  const std::vector<InputField>& inputs = columns.inputs();
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    if (inputs[i].kind != ValueKind::Frequency || !sweep.given(i)) continue;
    sweep.forEach([&](const std::vector<float>& values) {
      const double f = asWritten(values[i]);
      if (std::find(frequencies.begin(), frequencies.end(), f) == frequencies.end())
        frequencies.push_back(f);
    });
  }
  return frequencies;
}

ExitStatus runDesigns(const CalcRequest& request, CalcColumns& columns, OutputFormat format,
                      std::ostream& out, std::ostream& errors, const std::string& command) {
  const ArgumentSweep sweep(std::span(request.arguments).subspan(1), columns.inputs(),
                            [&](const std::string& name) {
                              return notAnInputOf(columns.structure(), columns.inputs(), name);
                            });
  // A frequency sweep of a few hundred values at most shares each geometry's solution.
  if (sweep.count() <= 100000) {
    std::vector<double> frequencies = sweptFrequencies(sweep, columns);
    if (frequencies.size() <= 500) columns.setSweepFrequencies(std::move(frequencies));
  }
  ComputedDesign design;
  return writeSweep(
      sweep, format, columns.record().columns(), fieldLine,
      [&](const std::vector<float>& inputValues, OutputRecord& record) {
        columns.compute(inputValues, design);
        columns.record().fill(design, record);
        return !design.failure.empty();
      },
      out, errors, command);
}

}  // namespace

ExitStatus runCalc(const CalcRequest& request, std::istream& in, std::ostream& out,
                   std::ostream& errors, std::string_view programName) {
  const std::string command = std::string(programName) + " calc";
  if (request.help) {
    out << calcUsageText(programName);
    return ExitSuccess;
  }
  return runSubcommand(command, calcSynopsis(programName), out, errors, [&] {
    if (!request.problem.empty()) throw UsageError(request.problem);
    const StructureId structure = readStructureArgument(request.arguments);
    const OutputFormat format = readOutputFormat(request.format, request.batch);
    CalcRequest designs = request;
    std::optional<ElectricalOptions> electrical = takeElectricalOptions(designs.arguments);
    if (electrical && request.batch)
      throw UsageError("the electrical inputs are given as NAME=VALUE, not with --batch");
    CalcColumns columns(
        structure,
        readMethodOption(request.method,
                         {MethodOption::Classic, MethodOption::Accurate, MethodOption::Both},
                         MethodOption::Both),
        std::move(electrical));
    if (!request.batch) return runDesigns(designs, columns, format, out, errors, command);
    ComputedDesign design;
    const BatchDesigns batch{columns.inputs(), columns.batch().columns(),
                             [&](const std::vector<float>& inputs, OutputRecord& results) {
                               columns.compute(inputs, design);
                               columns.batch().fill(design, results);
                             }};
    return runBatch(request.arguments, "designs", format, batch, in, out, errors, command);
  });
}

}  // namespace tolm
