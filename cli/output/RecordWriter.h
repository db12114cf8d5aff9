#pragma once

#include <memory>
#include <ostream>
#include <vector>

#include "cli/output/OutputColumn.h"
#include "cli/output/OutputFormat.h"
#include "cli/output/TextLayout.h"

namespace tolm {

// Writes designs one per line in a format: text lines, JSON Lines, or CSV under a header row of
// the columns' names (written at once, also when no design follows).
class RecordWriter {
 public:
  virtual ~RecordWriter() = default;
  virtual void write(const OutputRecord& record) = 0;
  // Writes out what is still held.
  virtual void flush() = 0;
};

// The text formats lay out each record as the layout says, text's blocks set apart by a blank
// line.
std::unique_ptr<RecordWriter> makeRecordWriter(OutputFormat format, std::ostream& out,
                                               std::vector<OutputColumn> columns,
                                               TextLayout layout = fieldLine);

}  // namespace tolm
