#pragma once

#include <cstddef>

#include "cli/commands/BestQTarget.h"
#include "cli/output/ColumnSet.h"

namespace tolm {

// A target, and for the CSV format's rows one of its designs.
struct BestQRow {
  const BestQTarget& target;
  std::size_t design = 0;
};

// The columns of tolm design --best=Q's output for up to `designs` designs a target. A JSON
// object holds a target with its designs as a list; a CSV row holds one design, with its
// target's values, and a batch row holds the designs side by side, design1_..., design2_....
class BestQColumns {
 public:
  BestQColumns(StructureId structure, std::size_t designs, const DesignModel& model);

  const ColumnSet<BestQRow>& record() const { return record_; }
  const ColumnSet<BestQRow>& row() const { return row_; }
  const ColumnSet<BestQRow>& batch() const { return batch_; }
  const ColumnSet<BestQRow>& text() const { return text_; }

 private:
  ColumnSet<BestQRow> record_, row_, batch_, text_;
};

}  // namespace tolm
