#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/args/InputField.h"
#include "cli/args/InputValue.h"
#include "cli/output/OutputColumn.h"

namespace tolm {

// Computes one design from its input values (one for each input field, in order; 0 for a field
// the row leaves out) into the values of the result columns, which come in holding nothing.
using DesignFunction =
    std::function<void(const std::vector<InputValue>& inputs, OutputRecord& results)>;

// What a batch gives the command: the columns it reads, the columns it adds (one of them the
// Failure column, which a malformed row's words go to) and the calculation.
struct BatchDesigns {
  std::vector<InputField> inputs;
  std::vector<OutputColumn> results;
  DesignFunction design;
  std::string structure = {};  // its command name, "coil1", for messages
  // Values given beside the batch, one for each input or none; a column or key of the same name
  // stands in for it.
  std::vector<std::optional<InputValue>> fixed = {};

  // The inputs from this one on may be left out, as 0 (by default every input is needed).
  std::size_t optionalFrom = std::numeric_limits<std::size_t>::max();

  bool isFixed(std::size_t input) const { return input < fixed.size() && fixed[input]; }
  bool isOptional(std::size_t input) const { return input >= optionalFrom; }
};

struct BatchSummary {
  std::size_t designs = 0;
  std::size_t failed = 0;     // their Failure column holds words
  std::size_t malformed = 0;  // rows that could not be read, each also named on the error stream
};

// Reads CSV rows under a header naming the input fields and writes each row as it came with the
// result columns added; a column already named as a result is written over in place. Another
// column is copied through unchanged. Throws UsageError when there is no usable header row: one
// that leaves an input without a column or a fixed value, or has a column named as a field but
// for case. An empty cell of an input is a malformed row, unless the input is optional.
BatchSummary runCsvBatch(std::istream& in, std::ostream& out, std::ostream& errors,
                         std::string_view program, const BatchDesigns& batch);

// The same for JSON Lines: each line an object holding the input fields (at the top or in an
// "inputs" object), written back with the result columns set. A line that leaves an input
// without a key or a fixed value, or has a key named as a field but for case, is malformed.
BatchSummary runJsonBatch(std::istream& in, std::ostream& out, std::ostream& errors,
                          std::string_view program, const BatchDesigns& batch);

}  // namespace tolm
