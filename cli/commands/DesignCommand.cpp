#include "cli/commands/DesignCommand.h"

#include <span>
#include <string>
#include <vector>

#include "cli/args/ArgumentSweep.h"
#include "cli/args/StructureChoice.h"
#include "cli/args/UsageError.h"
#include "cli/commands/BestQCommand.h"
#include "cli/commands/DesignUsage.h"
#include "cli/commands/OptionChoice.h"
#include "cli/commands/SubcommandRun.h"
#include "cli/commands/SweepAndBatch.h"
#include "cli/commands/TargetColumns.h"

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
  const MethodOption method = readMethodOption(
      name, {MethodOption::Accurate, MethodOption::Classic}, MethodOption::Accurate);
  return method == MethodOption::Classic ? MethodChoice::Classic : MethodChoice::Accurate;
}

struct DesignRun {
  StructureId structure;
  const FieldDescription& unknown;
  MethodChoice method;
  OutputFormat format;
  const InductanceMethods& methods;
  TargetColumns columns;
};

// The inputs, their lengths without a unit in the one --unit names.
std::vector<InputField> inputsOf(const DesignRequest& request, const DesignRun& run) {
  return withUnitless(run.columns.inputs(),
                      request.unit.empty() ? LengthUnit::Millimetre : readUnitless(request.unit));
}

// The words for a name that is not one of the known inputs.
std::string notAKnownInput(const DesignRun& run, const std::string& name) {
  if (name == run.unknown.symbol || name == inputFieldOf(run.unknown).key)
    return name + " is the unknown here; another is solved for with --solve";
  return notAnInputOf(run.structure, run.columns.inputs(), name);
}

ExitStatus runTargets(const DesignRequest& request, const DesignRun& run, std::ostream& out,
                      std::ostream& errors, const std::string& command) {
  const ArgumentSweep sweep(std::span(request.arguments).subspan(1), inputsOf(request, run),
                            [&](const std::string& name) { return notAKnownInput(run, name); });
  if (!sweep.given(0)) throw UsageError("no target given: L=TARGET, as in L=10uH");

  // Text shows a readable block a target, text-line the target's line and its designs' lines;
  // one target without a solution in either is named by its line.
  const ColumnSet<SolvedTarget>& columns = run.format == OutputFormat::Text ? run.columns.blocks()
                                           : run.format == OutputFormat::TextLine
                                               ? run.columns.text()
                                               : run.columns.record();
  return writeSweep(
      sweep, run.format, columns.columns(), isText(run.format) ? lineBlock : fieldLine,
      isText(run.format) ? errorLineOf : fieldLine,
      [&](const std::vector<InputValue>& inputValues, OutputRecord& record) {
        SolvedTarget target =
            solveTarget(run.columns.problemOf(inputValues), run.method, run.methods);
        if (const std::optional<DesignElectrical> electrical =
                run.columns.electricalOf(inputValues))
          addElectricalFigures(target, *electrical);
        columns.fill(target, record);
        return !target.outcome;
      },
      out, errors, command);
}

}  // namespace

ExitStatus runDesign(const DesignRequest& request, const InductanceMethods& methods,
                     std::istream& in, std::ostream& out, std::ostream& errors,
                     std::string_view programName) {
  const std::string command = std::string(programName) + " design";
  return runSubcommand(command, designSynopsis(programName), out, errors, [&] {
    if (request.help) {
      out << designUsageText(programName);
      return ExitSuccess;
    }
    if (!request.problem.empty()) throw UsageError(request.problem);
    const StructureId structure = readStructureArgument(request.arguments);
    if (!request.best.empty())
      return runBestQ(request, structure, readOutputFormat(request.format, request.batch), in, out,
                      errors, command);
    for (const auto& [option, value] :
         {std::pair{"--wire", &request.wire}, std::pair{"--top", &request.top}})
      if (!value->empty()) throw UsageError(std::string(option) + " takes --best=Q");
    const FieldDescription& unknown = readUnknown(structure, request.solve);
    DesignRequest targets = request;
    std::optional<ElectricalOptions> electrical = takeElectricalOptions(targets.arguments);
    if (electrical && request.batch)
      throw UsageError("the electrical inputs are given as NAME=VALUE, not with --batch");
    const DesignRun run{structure,
                        unknown,
                        readMethod(request.method),
                        readOutputFormat(request.format, request.batch),
                        methods,
                        TargetColumns(structure, unknown, std::move(electrical))};
    if (!request.batch) return runTargets(targets, run, out, errors, command);
    BatchDesigns batch{inputsOf(request, run), run.columns.batch().columns(),
                       [&](const std::vector<InputValue>& inputs, OutputRecord& results) {
                         run.columns.batch().fill(
                             solveTarget(run.columns.problemOf(inputs), run.method, run.methods),
                             results);
                       }};
    batch.structure = describe(structure).name;
    batch.fixed =
        readFixedValues(std::span(request.arguments).subspan(1), batch.inputs,
                        [&](const std::string& name) { return notAKnownInput(run, name); });
    return runBatch(run.format, batch, in, out, errors, command);
  });
}

}  // namespace tolm
