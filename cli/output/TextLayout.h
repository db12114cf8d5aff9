#pragma once

#include <string>
#include <vector>

#include "cli/output/OutputColumn.h"

namespace tolm {

// How the text format lays out one record, without its final line end.
using TextLayout = std::string (*)(const std::vector<OutputColumn>& columns,
                                   const OutputRecord& record);

// A record on one line: "Cyl. coil 1: Di = 10 mm, d = 1 mm, N = 20 -> L = 1606.935 nH
// (1.606935 µH), l = 20 mm", every number as the values file writes it.
std::string fieldLine(const std::vector<OutputColumn>& columns, const OutputRecord& record);

// The words of the record's Lines columns, each on lines of their own; a column holding nothing
// adds no line.
std::string lineBlock(const std::vector<OutputColumn>& columns, const OutputRecord& record);

// The words of the record's ErrorLine column, or its lines as above where it has none.
std::string errorLineOf(const std::vector<OutputColumn>& columns, const OutputRecord& record);

}  // namespace tolm
