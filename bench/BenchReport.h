#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/BenchFigures.h"

namespace tolm::bench {

struct ReportSetting {
  std::string term;
  double idleSeconds = 0;
};

// The medians of the runs as two Markdown tables, each figure beside the floor's and its target.
void printReport(std::ostream& out, const ReportSetting& setting,
                 const std::vector<std::string_view>& keyNames,
                 const std::vector<RunFigures>& runs);

}  // namespace tolm::bench
