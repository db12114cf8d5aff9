#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "cli/commands/DesignRequest.h"
#include "cli/output/OutputFormat.h"
#include "structures/ExitStatus.h"
#include "structures/StructureId.h"

namespace tolm {

// Runs tolm design --best=Q for the structure: the designs of the highest Q for each target go
// to out in the format, one JSON object or one text block a target, one CSV row a design (a
// batch row holds them side by side). Returns the exit status as runDesign does; throws
// UsageError for an argument it cannot take.
ExitStatus runBestQ(const DesignRequest& request, StructureId structure, OutputFormat format,
                    std::istream& in, std::ostream& out, std::ostream& errors,
                    const std::string& command);

}  // namespace tolm
