#pragma once

#include <string>
#include <vector>

#include "cli/args/InputField.h"
#include "cli/args/InputValue.h"
#include "cli/commands/SolvedTarget.h"
#include "cli/output/ColumnSet.h"

namespace tolm {

// The columns of tolm design's output for a structure and its unknown, read from the field
// table, and how a solved target fills them. A JSON object holds the practical designs as a list;
// a CSV row holds them side by side, design1_... and design2_....
class TargetColumns {
 public:
  // With electrical options the inputs go on with f and T, and each design shows its figures at
  // f.
  TargetColumns(StructureId structure, const FieldDescription& unknown,
                std::optional<ElectricalOptions> electrical = std::nullopt);

  // L, then the structure's inputs but the unknown; each target's input values come in this
  // order.
  const std::vector<InputField>& inputs() const { return inputs_; }
  DesignProblem problemOf(const std::vector<InputValue>& inputValues) const;
  // The electrical options' figures for the input values; nothing without electrical options.
  // Throws UsageError for a frequency or temperature no model takes.
  std::optional<DesignElectrical> electricalOf(const std::vector<InputValue>& inputValues) const;

  // A target's own record, what a batch adds to its row, the text-line format's lines and the
  // text format's readable block.
  const ColumnSet<SolvedTarget>& record() const { return record_; }
  const ColumnSet<SolvedTarget>& batch() const { return batch_; }
  const ColumnSet<SolvedTarget>& text() const { return text_; }
  const ColumnSet<SolvedTarget>& blocks() const { return blocks_; }

 private:
  ColumnSet<SolvedTarget> designColumns(std::size_t index) const;

  StructureId structure_;
  const FieldDescription& unknown_;
  std::vector<const FieldDescription*> knownFields_;
  std::vector<InputField> inputs_;
  std::optional<ElectricalOptions> electrical_;
  std::size_t electricalFirst_ = 0;
  ColumnSet<SolvedTarget> record_, batch_, text_, blocks_;
};

}  // namespace tolm
