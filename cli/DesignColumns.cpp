#include "cli/DesignColumns.h"

#include <utility>

#include "accurate/ClassicComparison.h"
#include "accurate/StructureInductance.h"
#include "cli/ClassicFailureWords.h"
#include "formulas/SinglePrecision.h"
#include "structures/Failure.h"
#include "structures/FailureWords.h"
#include "structures/NumberText.h"

namespace tolm {
namespace {

OutputColumn resultColumn(const FieldDescription& field) {
  OutputColumn column = fieldColumn(ColumnRole::Result, std::string(field.symbol),
                                    std::string(field.unit), "results");
  column.alsoMicrohenries = field.unit == "nH" && (field.structure == StructureId::Coil1 ||
                                                   field.structure == StructureId::Coil2);
  return column;
}

OutputColumn guardedColumn() {
  return {ColumnRole::Guarded, "guarded", "", "guarded", {"guarded"}};
}

OutputColumn failureColumn() {
  return {ColumnRole::Failure, "failure", "", "failure", {"failure"}};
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

}  // namespace

DesignColumns::DesignColumns(StructureId structure, CalcMethod method)
    : structure_(structure), method_(method), inductance_(fieldNamed(structure, "L")) {
  for (const FieldDescription& field : fieldsOf(structure)) {
    if (field.isInput()) {
      inputFields_.push_back(&field);
      inputs_.push_back(inputFieldOf(field));
    } else {
      resultFields_.push_back(&field);
    }
  }
}

void DesignColumns::appendClassicResults(std::vector<OutputColumn>& columns, bool withNotes) const {
  for (const FieldDescription* field : resultFields_) columns.push_back(resultColumn(*field));
  columns.push_back(guardedColumn());
  if (withNotes) {
    columns.push_back({ColumnRole::Note, "note", "", "", {}});
    if (computesAccurate(method_)) columns.push_back({ColumnRole::Note, "range", "", "", {}});
  }
  columns.push_back(failureColumn());
}

// Only the accurate methods: their values and, as the design's failure, theirs.
void DesignColumns::appendAccurateResults(std::vector<OutputColumn>& columns) const {
  columns.push_back(accurateColumn(*inductance_, "low"));
  columns.push_back(accurateColumn(*inductance_, "high"));
  if (!computesClassic(method_)) {
    columns.push_back(failureColumn());
    return;
  }
  columns.push_back({ColumnRole::ClassicError,
                     "classic error",
                     "%",
                     "classic_error_percent",
                     {"classic_error_percent"}});
  columns.push_back({ColumnRole::Flag,
                     "classic_outside_range",
                     "",
                     "classic_outside_range",
                     {"classic_outside_range"}});
  columns.push_back({ColumnRole::AccurateFailure,
                     "accurate_failure",
                     "",
                     "accurate_failure",
                     {"accurate", "failure"}});
}

std::vector<OutputColumn> DesignColumns::designColumns() const {
  std::vector<OutputColumn> columns;
  columns.push_back({ColumnRole::Structure, "structure", "", "structure", {"structure"}});
  for (const FieldDescription* field : inputFields_)
    columns.push_back(fieldColumn(ColumnRole::Input, std::string(field->symbol),
                                  std::string(field->unit), "inputs"));
  if (computesClassic(method_)) appendClassicResults(columns, true);
  if (computesAccurate(method_)) appendAccurateResults(columns);
  return columns;
}

std::vector<OutputColumn> DesignColumns::batchColumns() const {
  std::vector<OutputColumn> columns;
  if (computesClassic(method_)) appendClassicResults(columns, false);
  if (computesAccurate(method_)) appendAccurateResults(columns);
  return columns;
}

void DesignColumns::compute(const std::vector<float>& inputValues, ComputedDesign& design) const {
  design.values = DesignValues{};
  design.failure.clear();
  design.accurate.reset();
  design.accurateFailure.clear();
  for (std::size_t i = 0; i < inputFields_.size(); ++i)
    inputFields_[i]->of(design.values) = inputValues[i];
  // The accurate methods take the inputs as given, before a guard replaces a zero.
  if (computesAccurate(method_)) computeAccurate(design.values, design);
  if (computesClassic(method_)) computeClassic(inputValues, design);
}

void DesignColumns::computeAccurate(const DesignValues& inputs, ComputedDesign& design) const {
  try {
    design.accurate = accurate::structureInductance(structure_, inputs);
  } catch (const Failure& failure) {
    design.accurateFailure = failureWords(failure);
    if (!computesClassic(method_)) design.failure = design.accurateFailure;
  }
}

void DesignColumns::computeClassic(const std::vector<float>& inputValues,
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
      if (stored == guardValue && inputValues[i] != guardValue)
        design.outcome.fieldsAtGuard.push_back(inputFields_[i]->symbol);
    }
    DesignValues given{};
    for (std::size_t i = 0; i < inputFields_.size(); ++i)
      inputFields_[i]->of(given) = inputValues[i];
    design.failure = classicFailureWords(structure_, given, failure);
  }
}

void DesignColumns::fillClassicResults(const ComputedDesign& design, OutputRecord& record,
                                       bool withNotes) const {
  const bool computed = design.failure.empty();
  for (const FieldDescription* field : resultFields_) {
    if (computed)
      record.emplace_back(field->of(design.values));
    else
      record.emplace_back(std::monostate{});
  }
  record.emplace_back(design.outcome.guardInUse());
  if (withNotes) {
    if (design.outcome.guardInUse() && computed)
      record.emplace_back(guardNote(design.outcome));
    else
      record.emplace_back(std::monostate{});
    if (computesAccurate(method_)) {
      if (computed && accurate::classicOutsideRange(inductance_->of(design.values)))
        record.emplace_back(std::string(outsideRangeNote));
      else
        record.emplace_back(std::monostate{});
    }
  }
  if (computed)
    record.emplace_back(std::monostate{});
  else
    record.emplace_back(design.failure);
}

void DesignColumns::fillAccurateResults(const ComputedDesign& design, OutputRecord& record) const {
  if (design.accurate) {
    record.emplace_back(design.accurate->low);
    record.emplace_back(design.accurate->high);
  } else {
    record.emplace_back(std::monostate{});
    record.emplace_back(std::monostate{});
  }
  if (!computesClassic(method_)) {
    if (design.failure.empty())
      record.emplace_back(std::monostate{});
    else
      record.emplace_back(design.failure);
    return;
  }
  const bool classicComputed = design.failure.empty();
  const double classic = inductance_->of(design.values);
  if (classicComputed && design.accurate)
    record.emplace_back(accurate::classicErrorPercent(classic, design.accurate->low));
  else
    record.emplace_back(std::monostate{});
  if (classicComputed)
    record.emplace_back(accurate::classicOutsideRange(classic));
  else
    record.emplace_back(std::monostate{});
  if (design.accurateFailure.empty())
    record.emplace_back(std::monostate{});
  else
    record.emplace_back(design.accurateFailure);
}

void DesignColumns::fillDesignRecord(const ComputedDesign& design, OutputRecord& record) const {
  record.clear();
  record.emplace_back(std::string(describe(structure_).title));
  for (const FieldDescription* field : inputFields_) record.emplace_back(field->of(design.values));
  if (computesClassic(method_)) fillClassicResults(design, record, true);
  if (computesAccurate(method_)) fillAccurateResults(design, record);
}

void DesignColumns::fillBatchRecord(const ComputedDesign& design, OutputRecord& record) const {
  record.clear();
  if (computesClassic(method_)) fillClassicResults(design, record, false);
  if (computesAccurate(method_)) fillAccurateResults(design, record);
}

}  // namespace tolm
