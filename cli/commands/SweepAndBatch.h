#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/args/ArgumentSweep.h"
#include "cli/args/InputValue.h"
#include "cli/batch/Batch.h"
#include "cli/output/OutputFormat.h"
#include "cli/output/TextLayout.h"
#include "structures/ExitStatus.h"

namespace tolm {

// Computes one set of input values into a record of the command's columns; true when it failed.
using RecordFunction =
    std::function<bool(const std::vector<InputValue>& inputs, OutputRecord& record)>;

// Writes a record for every combination of the arguments' values, in the format, a text format
// laid out by layout; when there is one and it fails in text, its line by errorLine is the
// command's error line instead. Returns the exit status: 1 when one failed.
ExitStatus writeSweep(const ArgumentSweep& sweep, OutputFormat format,
                      const std::vector<OutputColumn>& columns, TextLayout layout,
                      TextLayout errorLine, const RecordFunction& compute, std::ostream& out,
                      std::ostream& errors, const std::string& command);

// Runs a batch in the format (csv or json). Returns the exit status: 2 when a row could not be
// read, 1 when one failed.
ExitStatus runBatch(OutputFormat format, const BatchDesigns& batch, std::istream& in,
                    std::ostream& out, std::ostream& errors, const std::string& command);

}  // namespace tolm
