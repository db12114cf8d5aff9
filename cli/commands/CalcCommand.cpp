#include "cli/commands/CalcCommand.h"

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

namespace tolm {
namespace {

// The inputs, their lengths without a unit in the one --unit names.
std::vector<InputField> inputsOf(const CalcRequest& request, const CalcColumns& columns) {
  return withUnitless(columns.inputs(),
                      request.unit.empty() ? LengthUnit::Millimetre : readUnitless(request.unit));
}

ExitStatus runDesigns(const CalcRequest& request, const CalcColumns& columns, OutputFormat format,
                      std::ostream& out, std::ostream& errors, const std::string& command) {
  const ArgumentSweep sweep(std::span(request.arguments).subspan(1), inputsOf(request, columns),
                            [&](const std::string& name) {
                              return notAnInputOf(columns.structure(), columns.inputs(), name);
                            });
  ComputedDesign design;
  return writeSweep(
      sweep, format, columns.record().columns(),
      format == OutputFormat::Text ? designBlock : fieldLine, fieldLine,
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
  return runSubcommand(command, calcSynopsis(programName), out, errors, [&] {
    if (request.help) {
      out << calcUsageText(programName);
      return ExitSuccess;
    }
    if (!request.problem.empty()) throw UsageError(request.problem);
    const StructureId structure = readStructureArgument(request.arguments);
    const OutputFormat format = readOutputFormat(request.format, request.batch);
    const CalcColumns columns(
        structure,
        readMethodOption(request.method,
                         {MethodOption::Classic, MethodOption::Accurate, MethodOption::Both},
                         MethodOption::Both));
    if (!request.batch) return runDesigns(request, columns, format, out, errors, command);
    ComputedDesign design;
    BatchDesigns batch{inputsOf(request, columns), columns.batch().columns(),
                       [&](const std::vector<float>& inputs, OutputRecord& results) {
                         columns.compute(inputs, design);
                         columns.batch().fill(design, results);
                       }};
    batch.structure = describe(structure).name;
    batch.fixed = readFixedValues(
        std::span(request.arguments).subspan(1), batch.inputs,
        [&](const std::string& name) { return notAnInputOf(structure, columns.inputs(), name); });
    return runBatch(format, batch, in, out, errors, command);
  });
}

}  // namespace tolm
