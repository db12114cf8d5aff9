#include "cli/batch/BatchRow.h"

#include <algorithm>
#include <ostream>

#include "cli/args/UsageError.h"

namespace tolm {

BatchRow::BatchRow(std::ostream& errors, std::string_view program, const BatchDesigns& batch)
    : errors_(errors),
      program_(program),
      batch_(batch),
      inputs_(batch.inputs.size()),
      results_(batch.results.size()),
      failureColumn_(static_cast<std::size_t>(
          std::find_if(batch.results.begin(), batch.results.end(),
                       [](const OutputColumn& c) { return c.role == ColumnRole::Failure; }) -
          batch.results.begin())) {}

void BatchRow::clear() {
  for (std::size_t i = 0; i < inputs_.size(); ++i)
    inputs_[i] = batch_.isFixed(i) ? *batch_.fixed[i] : InputValue{0, 0, false};
  for (OutputValue& value : results_)
    if (!std::holds_alternative<std::monostate>(value)) value = std::monostate{};
}

void BatchRow::compute(std::size_t line) {
  ++summary_.designs;
  try {
    batch_.design(inputs_, results_);
  } catch (const UsageError& error) {
    --summary_.designs;
    refuse(line, error.what());
    return;
  }
  if (failureColumn_ < results_.size() &&
      !std::holds_alternative<std::monostate>(results_[failureColumn_]))
    ++summary_.failed;
}

void BatchRow::noteOnce(const std::string& words) {
  if (noted_) return;
  noted_ = true;
  errors_ << program_ << ": " << words << '\n';
}

void BatchRow::refuse(std::size_t line, const std::string& what) {
  ++summary_.malformed;
  const std::string words = "line " + std::to_string(line) + ": " + what;
  errors_ << program_ << ": " << words << '\n';
  if (failureColumn_ < results_.size()) results_[failureColumn_] = words;
}

}  // namespace tolm
