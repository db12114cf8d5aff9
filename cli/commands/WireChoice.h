#pragma once

#include <string>
#include <vector>

namespace tolm {

// The wires a search chooses from.
struct WireChoice {
  std::string series;             // "awg", "metric" or "list"
  std::vector<double> diameters;  // mm
};

// --wire=awg (the default, also when empty), metric, or a list of diameters as d takes them
// ("0.5,0.8,1mm", "22awg,24awg"). Throws UsageError for anything else.
WireChoice readWireChoice(const std::string& text);

}  // namespace tolm
