#include "cli/CalcCommand.h"

#include <optional>
#include <string>
#include <vector>

#include "cli/Assignment.h"
#include "cli/Batch.h"
#include "cli/CalcMethod.h"
#include "cli/CalcUsage.h"
#include "cli/DesignColumns.h"
#include "cli/OutputFormat.h"
#include "cli/RecordWriter.h"
#include "cli/StructureChoice.h"
#include "cli/SubcommandRun.h"
#include "cli/UsageError.h"
#include "cli/ValueReading.h"

namespace tolm {
namespace {

// The words for a name that is not one of the structure's inputs.
std::string notAnInputOf(const DesignColumns& columns, const std::string& name) {
  const std::string structure(describe(columns.structure()).name);
  const std::string names = inputNames(columns.inputs());
  if (fieldNamed(columns.structure(), name) != nullptr)
    return "a result of " + structure + ", not an input (" + names + ")";
  return "unknown field of " + structure + " (" + names + ")";
}

CalcMethod readMethod(const std::string& name) {
  const std::optional<CalcMethod> method = findCalcMethod(name.empty() ? "both" : name);
  if (!method)
    throw UsageError("--method=" + name + ": unknown method (classic, accurate or both)");
  return *method;
}

// The inputs, their lengths without a unit in the one --unit names.
std::vector<InputField> inputsOf(const CalcRequest& request, const DesignColumns& columns) {
  return withUnitless(columns.inputs(),
                      request.unit.empty() ? LengthUnit::Millimetre : readUnitless(request.unit));
}

int runDesigns(const CalcRequest& request, const DesignColumns& columns, OutputFormat format,
               std::ostream& out, std::ostream& errors, const std::string& command) {
  const ArgumentSweep sweep(std::span(request.arguments).subspan(1), inputsOf(request, columns),
                            [&](const std::string& name) { return notAnInputOf(columns, name); });

  const std::vector<OutputColumn> outputColumns = columns.designColumns();
  const std::unique_ptr<RecordWriter> writer = makeRecordWriter(format, out, outputColumns);
  // A single design that fails in text is the command's error line.
  const bool failureIsError = sweep.count() == 1 && isText(format);
  ComputedDesign design;
  OutputRecord record;
  std::size_t failed = 0;
  sweep.forEach([&](const std::vector<float>& inputValues) {
    columns.compute(inputValues, design);
    columns.fillDesignRecord(design, record);
    if (!design.failure.empty()) ++failed;
    if (failureIsError && !design.failure.empty())
      errors << command << ": " << designLine(outputColumns, record) << '\n';
    else
      writer->write(record);
  });
  writer->flush();
  return failed > 0 ? failedStatus : doneStatus;
}

int runBatch(const CalcRequest& request, const DesignColumns& columns, OutputFormat format,
             std::istream& in, std::ostream& out, std::ostream& errors,
             const std::string& command) {
  ComputedDesign design;
  BatchDesigns batch{inputsOf(request, columns), columns.batchColumns(),
                     [&](const std::vector<float>& inputs, OutputRecord& results) {
                       columns.compute(inputs, design);
                       columns.fillBatchRecord(design, results);
                     }};
  batch.structure = describe(columns.structure()).name;
  batch.fixed =
      readFixedValues(std::span(request.arguments).subspan(1), batch.inputs,
                      [&](const std::string& name) { return notAnInputOf(columns, name); });
  const BatchSummary summary = format == OutputFormat::Json
                                   ? runJsonBatch(in, out, errors, command, batch)
                                   : runCsvBatch(in, out, errors, command, batch);
  if (summary.malformed > 0) return refusedStatus;
  return summary.failed > 0 ? failedStatus : doneStatus;
}

}  // namespace

int runCalc(const CalcRequest& request, std::istream& in, std::ostream& out, std::ostream& errors,
            std::string_view programName) {
  const std::string command = std::string(programName) + " calc";
  return runSubcommand(command, calcSynopsis(programName), out, errors, [&] {
    if (request.help) {
      out << calcUsageText(programName);
      return doneStatus;
    }
    if (!request.problem.empty()) throw UsageError(request.problem);
    const StructureId structure = readStructureArgument(request.arguments);
    const OutputFormat format = readOutputFormat(request.format, request.batch);
    const DesignColumns columns(structure, readMethod(request.method));
    return request.batch ? runBatch(request, columns, format, in, out, errors, command)
                         : runDesigns(request, columns, format, out, errors, command);
  });
}

}  // namespace tolm
