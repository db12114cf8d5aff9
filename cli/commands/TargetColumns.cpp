#include "cli/commands/TargetColumns.h"

#include <initializer_list>
#include <utility>

#include "cli/args/UsageError.h"
#include "cli/commands/TargetBlock.h"
#include "cli/commands/TargetText.h"

namespace tolm {
namespace {

using Columns = ColumnSet<SolvedTarget>;

// A column in JSON only, or in CSV only.
OutputColumn jsonColumn(ColumnRole role, std::vector<std::string> path) {
  return {role, path.back(), "", "", std::move(path)};
}
OutputColumn namedColumn(ColumnRole role, const std::string& name) {
  return {role, name, "", name, {name}};
}

const PracticalDesign* designAt(const SolvedTarget& target, std::size_t index) {
  if (!target.outcome || index >= target.outcome->designs.size()) return nullptr;
  return &target.outcome->designs[index];
}

// A value of a practical design, nothing where there is no such design.
template <typename Read>
std::function<OutputValue(const SolvedTarget&)> ofDesign(std::size_t index, Read read) {
  return [index, read](const SolvedTarget& target) -> OutputValue {
    const PracticalDesign* design = designAt(target, index);
    return design == nullptr ? OutputValue{} : read(*design);
  };
}

// Winding sizes and errors are shown to single precision, as the inputs they come from are held.
OutputValue single(double value) {
  return static_cast<float>(value);
}
OutputValue optionalSingle(const std::optional<double>& value) {
  return value ? single(*value) : OutputValue{};
}

}  // namespace

TargetColumns::TargetColumns(StructureId structure, const FieldDescription& unknown,
                             std::optional<ElectricalOptions> electrical)
    : structure_(structure), unknown_(unknown), electrical_(std::move(electrical)) {
  inputs_.push_back(inputFieldOf(inductanceOf(structure)));
  for (const FieldDescription& field : fieldsOf(structure)) {
    if (!field.isInput() || &field == &unknown) continue;
    knownFields_.push_back(&field);
    inputs_.push_back(inputFieldOf(field));
  }
  electricalFirst_ = inputs_.size();
  if (electrical_) {
    // Designs are close-wound: of the electrical inputs, only the frequency and the temperature.
    for (const std::string& name : electrical_->named)
      if (name != "f" && name != "T")
        throw UsageError(name + ": tolm design takes f, T and material of the electrical inputs");
    for (const InputField& input : electricalInputs(structure))
      if (input.symbol == "f" || input.symbol == "T") inputs_.push_back(input);
  }

  const std::string unknownKey = fieldKey(std::string(unknown.symbol), std::string(unknown.unit));
  Columns problem;
  problem.add(namedColumn(ColumnRole::Result, "solve"),
              [&unknown](const SolvedTarget&) { return std::string(unknown.symbol); });
  problem.add(namedColumn(ColumnRole::Result, "method"),
              [](const SolvedTarget& target) { return std::string(methodName(target.method)); });
  problem.add(namedColumn(ColumnRole::Input, "target_nH"), [](const SolvedTarget& target) {
    return static_cast<float>(target.problem.targetNanohenries);
  });
  Columns known;
  for (const FieldDescription* field : knownFields_)
    known.add(fieldColumn(ColumnRole::Input, std::string(field->symbol), std::string(field->unit),
                          "inputs"),
              [field](const SolvedTarget& target) {
                return OutputValue{field->of(target.problem.values)};
              });
  Columns solution;
  solution.add(
      {ColumnRole::Result, "solution", "", "solution_" + unknownKey, {"solution", unknownKey}},
      [](const SolvedTarget& target) -> OutputValue {
        if (!target.outcome) return {};
        return target.outcome->solution.value;
      });
  solution.add(namedColumn(ColumnRole::Result, "exact"),
               [](const SolvedTarget& target) -> OutputValue {
                 if (!target.outcome) return {};
                 return target.outcome->solution.exact;
               });
  const std::size_t designs = isSolvedInWholeSteps(structure, unknown.symbol) ? 2 : 1;
  for (std::size_t i = 0; i < designs; ++i) solution.append(designColumns(i));
  solution.add(namedColumn(ColumnRole::Failure, "failure"),
               [](const SolvedTarget& target) -> OutputValue {
                 if (target.failure.empty()) return {};
                 return target.failure;
               });

  // A batch row holds the structure's inputs already.
  record_.add(namedColumn(ColumnRole::Structure, "structure"), [structure](const SolvedTarget&) {
    return OutputValue{std::string(describe(structure).title)};
  });
  record_.append(problem);
  record_.append(known);
  record_.append(solution);
  batch_.append(problem);
  batch_.append(solution);

  // The text shows a target on a line, and each of its designs on a line below.
  text_.add({ColumnRole::Lines, "target", "", "", {}},
            [](const SolvedTarget& target) { return OutputValue{targetLine(target)}; });
  text_.add({ColumnRole::Lines, "designs", "", "", {}}, [](const SolvedTarget& target) {
    std::string lines = designLines(target);
    if (lines.empty()) return OutputValue{};
    lines.pop_back();  // the layout ends the record's last line
    return OutputValue{lines};
  });

  // The readable text shows a block a target; one without a solution alone is named by its line.
  blocks_.add({ColumnRole::ErrorLine, "target", "", "", {}},
              [](const SolvedTarget& target) { return OutputValue{targetLine(target)}; });
  blocks_.add({ColumnRole::Lines, "block", "", "", {}},
              [](const SolvedTarget& target) { return OutputValue{targetBlock(target)}; });
}

ColumnSet<SolvedTarget> TargetColumns::designColumns(std::size_t index) const {
  const std::string list = std::to_string(index);
  const std::string prefix = "design" + std::to_string(index + 1) + "_";
  const auto path = [&](std::vector<std::string> keys) {
    keys.insert(keys.begin(), {"designs", list});
    return keys;
  };
  const auto both = [&](const std::string& name, std::vector<std::string> keys) {
    return OutputColumn{ColumnRole::Result, name, "", prefix + name, path(std::move(keys))};
  };

  Columns columns;
  for (const FieldDescription& field : fieldsOf(structure_)) {
    if (!field.isInput()) continue;
    const std::string key = fieldKey(std::string(field.symbol), std::string(field.unit));
    OutputColumn column = jsonColumn(ColumnRole::Result, path({"inputs", key}));
    if (&field == &unknown_) column.csvName = prefix + key;
    columns.add(column, ofDesign(index, [&field](const PracticalDesign& design) {
                  return OutputValue{field.of(design.values)};
                }));
  }
  columns.add(both("accurate_L_nH", {"L_nH", "accurate"}),
              ofDesign(index, [](const PracticalDesign& design) -> OutputValue {
                if (!design.accurate.nanohenries) return {};
                return *design.accurate.nanohenries;
              }));
  // The classic figure is the single-precision value tolm calc shows.
  columns.add(both("classic_L_nH", {"L_nH", "classic"}),
              ofDesign(index, [](const PracticalDesign& design) -> OutputValue {
                if (!design.classic.nanohenries) return {};
                return static_cast<float>(*design.classic.nanohenries);
              }));
  columns.add(both("error_percent", {"error_percent"}),
              ofDesign(index, [](const PracticalDesign& design) {
                return optionalSingle(design.errorPercent);
              }));
  if (windingOf(structure_, {})) {
    const auto ofWinding = [&](auto read) {
      return ofDesign(index, [read](const PracticalDesign& design) -> OutputValue {
        return design.winding ? read(*design.winding) : OutputValue{};
      });
    };
    columns.add(both("wire_length_mm", {"wire_length_mm"}),
                ofWinding([](const Winding& w) { return single(w.wireLength); }));
    columns.add(both("winding_length_mm", {"winding", "length_mm"}),
                ofWinding([](const Winding& w) { return single(w.length); }));
    columns.add(both("layers", {"winding", "layers"}),
                ofWinding([](const Winding& w) { return optionalSingle(w.layers); }));
    columns.add(both("outer_diameter_mm", {"winding", "outer_diameter_mm"}),
                ofWinding([](const Winding& w) { return single(w.outerDiameter); }));
  }
  if (electrical_) {
    const auto ofElectrical = [index](auto read) {
      return [index, read](const SolvedTarget& target) -> OutputValue {
        if (index >= target.electrical.size()) return {};
        const SolvedTarget::Electrical& e = target.electrical[index];
        return read(e);
      };
    };
    using E = SolvedTarget::Electrical;
    columns.add(both("electrical_R_ohm", {"electrical", "R_ohm"}), ofElectrical([](const E& e) {
                  return e.at ? OutputValue{e.at->R_ohm} : OutputValue{};
                }));
    columns.add(both("electrical_Q", {"electrical", "Q"}), ofElectrical([](const E& e) {
                  return e.at ? OutputValue{e.at->Q} : OutputValue{};
                }));
    columns.add(both("electrical_SRF_MHz", {"electrical", "SRF_MHz"}), ofElectrical([](const E& e) {
                  return e.at ? OutputValue{e.resonance.SRF_Hz / 1e6} : OutputValue{};
                }));
    columns.add(
        both("electrical_SRF_estimate", {"electrical", "SRF_estimate"}),
        ofElectrical([](const E& e) {
          return e.at ? OutputValue{e.resonance.resonanceEstimate || e.resonance.resonanceBound}
                      : OutputValue{};
        }));
    columns.add(both("electrical_estimate", {"electrical", "estimate"}),
                ofElectrical(
                    [](const E& e) { return e.at ? OutputValue{e.at->estimate} : OutputValue{}; }));
    columns.add(both("electrical_failure", {"electrical", "failure"}), ofElectrical([](const E& e) {
                  return e.failure.empty() ? OutputValue{} : OutputValue{e.failure};
                }));
  }
  // A method that has no figure for the design says why.
  columns.add(both("note", {"note"}), ofDesign(index, [](const PracticalDesign& design) {
                std::string note;
                for (const auto& [name, figure] : {std::pair{"accurate", &design.accurate},
                                                   std::pair{"classic", &design.classic}})
                  if (!figure->nanohenries)
                    note += (note.empty() ? "" : "; ") + std::string(name) + ": " + figure->failure;
                return note.empty() ? OutputValue{} : OutputValue{note};
              }));
  return columns;
}

std::optional<DesignElectrical> TargetColumns::electricalOf(
    const std::vector<InputValue>& inputValues) const {
  if (!electrical_) return std::nullopt;
  const std::vector<InputField> inputs(
      inputs_.begin() + static_cast<std::ptrdiff_t>(electricalFirst_), inputs_.end());
  std::vector<bool> named;
  std::vector<double> values;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    bool given = false;
    for (const std::string& name : electrical_->named) given = given || name == inputs[i].symbol;
    named.push_back(given);
    values.push_back(inputValues[electricalFirst_ + i].written);
  }
  const ElectricalValues read = readElectricalValues(structure_, inputs, named, values);
  if (!read.f) throw UsageError("the electrical figures of tolm design need a frequency f");
  return DesignElectrical{electrical_->material, *read.f, read.T};
}

DesignProblem TargetColumns::problemOf(const std::vector<InputValue>& inputValues) const {
  // The design's record holds single precision; the accurate method reads each stored value as
  // the decimal text it stands for.
  DesignProblem problem{structure_, &unknown_, {}, inputValues.front().stored};
  for (std::size_t i = 0; i < knownFields_.size(); ++i)
    knownFields_[i]->of(problem.values) = inputValues[i + 1].stored;
  return problem;
}

}  // namespace tolm
