#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/args/InputValue.h"
#include "cli/args/ShortenedText.h"
#include "cli/batch/Batch.h"

namespace tolm {

// The work on one row shared by the batch formats: the input values, the results, and the
// counts.
class BatchRow {
 public:
  BatchRow(std::ostream& errors, std::string_view program, const BatchDesigns& batch);

  std::vector<InputValue>& inputs() { return inputs_; }
  const OutputRecord& results() const { return results_; }

  // Starts a row: every input its fixed value or 0, every result nothing.
  void clear();
  // Computes the design from the inputs; a value the calculation refuses (UsageError) makes the
  // row not readable.
  void compute(std::size_t line);
  // Marks the row as not readable: its Failure column and the error stream name the line.
  void refuse(std::size_t line, const std::string& what);

  // Says on the error stream, the first time only, that a column stands in for a fixed value.
  void noteOnce(const std::string& words);

  const BatchSummary& summary() const { return summary_; }

 private:
  std::ostream& errors_;
  std::string program_;
  const BatchDesigns& batch_;
  std::vector<InputValue> inputs_;
  OutputRecord results_;
  std::size_t failureColumn_;
  BatchSummary summary_;
  bool noted_ = false;
};

}  // namespace tolm
