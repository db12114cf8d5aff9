#include "cli/commands/CalcColumns.h"

#include <utility>

#include "accurate/ClassicComparison.h"
#include "accurate/StructureInductance.h"
#include "cli/commands/ClassicFailureWords.h"
#include "cli/output/Microhenries.h"
#include "formulas/SinglePrecision.h"
#include "structures/Failure.h"
#include "structures/NumberText.h"

namespace tolm {
namespace {

using Columns = ColumnSet<ComputedDesign>;

OutputColumn resultColumn(const FieldDescription& field) {
  OutputColumn column = fieldColumn(ColumnRole::Result, std::string(field.symbol),
                                    std::string(field.unit), "results");
  column.alsoMicrohenries =
      field.quantity == FieldQuantity::Inductance && showsMicrohenries(field.structure);
  return column;
}

OutputColumn namedColumn(ColumnRole role, const std::string& name) {
  return {role, name, "", name, {name}};
}

OutputColumn textColumn(const std::string& name) {
  return {ColumnRole::Note, name, "", "", {}};
}

std::string guardNote(const CalculationOutcome& outcome) {
  std::string fields;
  for (std::size_t i = 0; i < outcome.fieldsAtGuard.size(); ++i) {
    if (i > 0) fields += i + 1 == outcome.fieldsAtGuard.size() ? " and " : ", ";
    fields += outcome.fieldsAtGuard[i];
  }
  return "not meaningful: " + fields + (outcome.fieldsAtGuard.size() > 1 ? " hold" : " holds") +
         " the guard value " + freeNumberText(guardValue);
}

// The accurate inductance at one frequency limit: {"accurate", "low", "L_nH"}, accurate_low_L_nH.
OutputColumn accurateColumn(const FieldDescription& inductance, const std::string& limit) {
  const std::string key = fieldKey(std::string(inductance.symbol), std::string(inductance.unit));
  OutputColumn column{ColumnRole::Accurate,
                      std::string(inductance.symbol),
                      std::string(inductance.unit),
                      "accurate_" + limit + "_" + key,
                      {"accurate", limit, key}};
  column.alsoMicrohenries = resultColumn(inductance).alsoMicrohenries;
  column.qualifier = "at " + limit + " frequency";
  return column;
}

constexpr std::string_view outsideRangeNote = "negative: outside the formula's range";

OutputValue wordsOrNothing(const std::string& words) {
  return words.empty() ? OutputValue{} : OutputValue{words};
}

bool computed(const ComputedDesign& design) {
  return design.failure.empty();
}

}  // namespace

CalcColumns::CalcColumns(StructureId structure, MethodOption method)
    : structure_(structure), method_(method), inductance_(&inductanceOf(structure)) {
  for (const FieldDescription& field : fieldsOf(structure)) {
    if (field.isInput()) {
      inputFields_.push_back(&field);
      inputs_.push_back(inputFieldOf(field));
    }
  }
  record_.add(namedColumn(ColumnRole::Structure, "structure"), [structure](const ComputedDesign&) {
    return OutputValue{std::string(describe(structure).title)};
  });
  for (const FieldDescription* field : inputFields_)
    record_.add(
        fieldColumn(ColumnRole::Input, std::string(field->symbol), std::string(field->unit),
                    "inputs"),
        [field](const ComputedDesign& design) { return OutputValue{field->of(design.values)}; });
  if (computesClassic(method_)) {
    record_.append(classicResults(true));
    batch_.append(classicResults(false));
  }
  if (computesAccurate(method_)) {
    record_.append(accurateResults());
    batch_.append(accurateResults());
  }
}

ColumnSet<ComputedDesign> CalcColumns::classicResults(bool withNotes) const {
  Columns columns;
  for (const FieldDescription& field : fieldsOf(structure_)) {
    if (field.isInput()) continue;
    columns.add(resultColumn(field), [&field](const ComputedDesign& design) {
      return computed(design) ? OutputValue{field.of(design.values)} : OutputValue{};
    });
  }
  columns.add(namedColumn(ColumnRole::Guarded, "guarded"), [](const ComputedDesign& design) {
    return OutputValue{design.outcome.guardInUse()};
  });
  if (withNotes) {
    columns.add(textColumn("note"), [](const ComputedDesign& design) {
      if (!design.outcome.guardInUse() || !computed(design)) return OutputValue{};
      return OutputValue{guardNote(design.outcome)};
    });
    if (computesAccurate(method_))
      columns.add(textColumn("range"), [this](const ComputedDesign& design) {
        if (!computed(design) || !accurate::classicOutsideRange(inductance_->of(design.values)))
          return OutputValue{};
        return OutputValue{std::string(outsideRangeNote)};
      });
  }
  columns.add(namedColumn(ColumnRole::Failure, "failure"),
              [](const ComputedDesign& design) { return wordsOrNothing(design.failure); });
  return columns;
}

// The accurate methods' values; and, when they run alone, their failure as the design's, or else
// the comparison with the classic result.
ColumnSet<ComputedDesign> CalcColumns::accurateResults() const {
  Columns columns;
  for (const auto& [limit, member] : {std::pair{"low", &accurate::Inductance::low},
                                      std::pair{"high", &accurate::Inductance::high}})
    columns.add(accurateColumn(*inductance_, limit),
                [value = member](const ComputedDesign& design) {
                  return design.accurate ? OutputValue{(*design.accurate).*value} : OutputValue{};
                });
  if (!computesClassic(method_)) {
    columns.add(namedColumn(ColumnRole::Failure, "failure"),
                [](const ComputedDesign& design) { return wordsOrNothing(design.failure); });
    return columns;
  }
  columns.add({ColumnRole::ClassicError,
               "classic error",
               "%",
               "classic_error_percent",
               {"classic_error_percent"}},
              [this](const ComputedDesign& design) {
                if (!computed(design) || !design.accurate) return OutputValue{};
                return OutputValue{accurate::classicErrorPercent(inductance_->of(design.values),
                                                                 design.accurate->low)};
              });
  columns.add(namedColumn(ColumnRole::Flag, "classic_outside_range"),
              [this](const ComputedDesign& design) {
                if (!computed(design)) return OutputValue{};
                return OutputValue{accurate::classicOutsideRange(inductance_->of(design.values))};
              });
  columns.add({ColumnRole::AccurateFailure,
               "accurate_failure",
               "",
               "accurate_failure",
               {"accurate", "failure"}},
              [](const ComputedDesign& design) { return wordsOrNothing(design.accurateFailure); });
  return columns;
}

void CalcColumns::compute(const std::vector<InputValue>& inputValues,
                          ComputedDesign& design) const {
  design.values = DesignValues{};
  design.failure.clear();
  design.accurate.reset();
  design.accurateFailure.clear();
  for (std::size_t i = 0; i < inputFields_.size(); ++i)
    inputFields_[i]->of(design.values) = inputValues[i].stored;
  // The accurate methods take the inputs as written, before a guard replaces a zero.
  if (computesAccurate(method_)) computeAccurate(writtenInputs(inputValues), design);
  if (computesClassic(method_)) computeClassic(inputValues, design);
}

accurate::AccurateInputs CalcColumns::writtenInputs(
    const std::vector<InputValue>& inputValues) const {
  accurate::AccurateInputs inputs;
  for (std::size_t i = 0; i < inputFields_.size(); ++i) {
    if (double* input = accurate::inputNamed(inputs, inputFields_[i]->symbol))
      *input = inputValues[i].written;
  }
  return inputs;
}

void CalcColumns::computeAccurate(const accurate::AccurateInputs& inputs,
                                  ComputedDesign& design) const {
  try {
    design.accurate = accurate::structureInductance(structure_, inputs);
  } catch (const Failure& failure) {
    design.accurateFailure = failureText(failure, FailureWording::ForUsers);
    if (!computesClassic(method_)) design.failure = design.accurateFailure;
  }
}

void CalcColumns::computeClassic(const std::vector<InputValue>& inputValues,
                                 ComputedDesign& design) const {
  try {
    design.outcome = calculateStructure(structure_, design.values);
    if (!design.outcome.windingFits) {
      const FieldDescription& innerDiameter = *fieldNamed(structure_, "Di");
      design.failure = "the winding does not fit inside Do: Di would be " +
                       freeNumberText(innerDiameter.of(std::as_const(design.values))) + " mm";
    }
  } catch (const Failure& failure) {
    // The guards ran before the step that failed: an input they replaced holds the guard value.
    design.outcome = {};
    for (std::size_t i = 0; i < inputFields_.size(); ++i) {
      const float stored = inputFields_[i]->of(std::as_const(design.values));
      if (stored == guardValue && inputValues[i].stored != guardValue)
        design.outcome.fieldsAtGuard.push_back(inputFields_[i]->symbol);
    }
    design.failure = classicFailureWords(structure_, writtenInputs(inputValues), failure);
  }
}

}  // namespace tolm
