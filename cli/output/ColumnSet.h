#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "cli/output/OutputColumn.h"

namespace tolm {

// The columns of a command's output, each with the function that takes its value from what the
// command computed (the Subject), so that a column and its value cannot get out of step.
template <typename Subject>
class ColumnSet {
 public:
  using ValueOf = std::function<OutputValue(const Subject&)>;

  void add(OutputColumn column, ValueOf value) {
    columns_.push_back(std::move(column));
    values_.push_back(std::move(value));
  }
  void append(const ColumnSet& other) {
    columns_.insert(columns_.end(), other.columns_.begin(), other.columns_.end());
    values_.insert(values_.end(), other.values_.begin(), other.values_.end());
  }

  const std::vector<OutputColumn>& columns() const { return columns_; }

  // The subject's values, one for each column in order.
  void fill(const Subject& subject, OutputRecord& record) const {
    record.resize(values_.size());
    for (std::size_t i = 0; i < values_.size(); ++i) record[i] = values_[i](subject);
  }

 private:
  std::vector<OutputColumn> columns_;
  std::vector<ValueOf> values_;
};

}  // namespace tolm
