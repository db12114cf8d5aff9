#include "cli/DesignCommand.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/Assignment.h"
#include "cli/Batch.h"
#include "cli/DesignText.h"
#include "cli/DesignUsage.h"
#include "cli/OutputFormat.h"
#include "cli/ReadableText.h"
#include "cli/RecordWriter.h"
#include "cli/SolutionColumns.h"
#include "cli/StructureChoice.h"
#include "cli/SubcommandRun.h"
#include "cli/UsageError.h"

namespace tolm {
namespace {

std::string unknownNames(StructureId structure) {
  std::string names;
  for (std::string_view symbol : solvableUnknowns(structure))
    names += (names.empty() ? "" : ", ") + std::string(symbol);
  return names;
}

const FieldDescription& readUnknown(StructureId structure, const std::string& symbol) {
  if (symbol.empty()) return *solvableUnknown(structure, solvableUnknowns(structure).front());
  if (const FieldDescription* unknown = solvableUnknown(structure, symbol)) return *unknown;
  throw UsageError("--solve=" + symbol + ": " + std::string(describe(structure).name) +
                   " is solved for " + unknownNames(structure));
}

MethodChoice readMethod(const std::string& name) {
  if (name.empty() || name == "accurate") return MethodChoice::Accurate;
  if (name == "classic") return MethodChoice::Classic;
  throw UsageError("--method=" + name + ": unknown method (accurate or classic)");
}

// The words for a name that is not one of the inputs of a design.
std::string notAnInputOf(StructureId structure, const FieldDescription& unknown,
                         const SolutionColumns& columns, const std::string& name) {
  const std::string structureName(describe(structure).name);
  const std::string names = inputNames(columns.inputs());
  if (name == unknown.symbol || name == inputFieldOf(unknown).key)
    return name + " is the unknown here; another is solved for with --solve";
  if (fieldNamed(structure, name) != nullptr)
    return "a result of " + structureName + ", not an input (" + names + ")";
  return "unknown field of " + structureName + " (" + names + ")";
}

struct DesignRun {
  StructureId structure;
  const FieldDescription& unknown;
  MethodChoice method;
  OutputFormat format;
  const DesignMethods& methods;
  SolutionColumns columns;
};

// The inputs, their lengths without a unit in the one --unit names.
std::vector<InputField> inputsOf(const DesignRequest& request, const DesignRun& run) {
  return withUnitless(run.columns.inputs(),
                      request.unit.empty() ? LengthUnit::Millimetre : readUnitless(request.unit));
}

int runTargets(const DesignRequest& request, const DesignRun& run, std::ostream& out,
               std::ostream& errors, const std::string& command) {
  const ArgumentSweep sweep(std::span(request.arguments).subspan(1), inputsOf(request, run),
                            [&](const std::string& name) {
                              return notAnInputOf(run.structure, run.unknown, run.columns, name);
                            });
  if (!sweep.given(0)) throw UsageError("no target given: L=TARGET, as in L=10uH");

  std::unique_ptr<RecordWriter> writer;
  if (!isText(run.format)) writer = makeRecordWriter(run.format, out, run.columns.targetColumns());
  // A single target without a solution in text is the command's error line.
  const bool failureIsError = sweep.count() == 1 && isText(run.format);
  OutputRecord record;
  std::size_t failed = 0;
  bool firstBlock = true;
  sweep.forEach([&](const std::vector<float>& inputValues) {
    const SolvedTarget target =
        solveTarget(run.columns.problemOf(inputValues), run.method, run.methods);
    if (!target.outcome) ++failed;
    if (writer) {
      run.columns.fillTargetRecord(target, record);
      writer->write(record);
    } else if (failureIsError && !target.outcome) {
      errors << command << ": " << targetLine(target) << '\n';
    } else if (run.format == OutputFormat::TextLine) {
      out << targetLine(target) << '\n' << designLines(target);
    } else {
      // A readable block a target, a blank line between two.
      if (!firstBlock) out << '\n';
      firstBlock = false;
      out << targetBlock(target);
    }
  });
  if (writer) writer->flush();
  out.flush();
  return failed > 0 ? failedStatus : doneStatus;
}

int runBatch(const DesignRequest& request, const DesignRun& run, std::istream& in,
             std::ostream& out, std::ostream& errors, const std::string& command) {
  BatchDesigns batch{inputsOf(request, run), run.columns.batchColumns(),
                     [&](const std::vector<float>& inputs, OutputRecord& results) {
                       run.columns.fillBatchRecord(
                           solveTarget(run.columns.problemOf(inputs), run.method, run.methods),
                           results);
                     }};
  batch.structure = describe(run.structure).name;
  batch.fixed = readFixedValues(
      std::span(request.arguments).subspan(1), batch.inputs, [&](const std::string& name) {
        return notAnInputOf(run.structure, run.unknown, run.columns, name);
      });
  const BatchSummary summary = run.format == OutputFormat::Json
                                   ? runJsonBatch(in, out, errors, command, batch)
                                   : runCsvBatch(in, out, errors, command, batch);
  if (summary.malformed > 0) return refusedStatus;
  return summary.failed > 0 ? failedStatus : doneStatus;
}

}  // namespace

int runDesign(const DesignRequest& request, const DesignMethods& methods, std::istream& in,
              std::ostream& out, std::ostream& errors, std::string_view programName) {
  const std::string command = std::string(programName) + " design";
  return runSubcommand(command, designSynopsis(programName), out, errors, [&] {
    if (request.help) {
      out << designUsageText(programName);
      return doneStatus;
    }
    if (!request.problem.empty()) throw UsageError(request.problem);
    const StructureId structure = readStructureArgument(request.arguments);
    const FieldDescription& unknown = readUnknown(structure, request.solve);
    const DesignRun run{structure,
                        unknown,
                        readMethod(request.method),
                        readOutputFormat(request.format, request.batch),
                        methods,
                        SolutionColumns(structure, unknown)};
    return request.batch ? runBatch(request, run, in, out, errors, command)
                         : runTargets(request, run, out, errors, command);
  });
}

}  // namespace tolm
