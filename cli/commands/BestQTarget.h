#pragma once

#include <string>
#include <vector>

#include "bestq/BestQSearch.h"
#include "bestq/DesignModel.h"

namespace tolm {

// One target as tolm design --best=Q shows it: the request, and its best designs or why there
// are none.
struct BestQTarget {
  BestQRequest request;
  std::string wireSeries;  // "awg", "metric" or "list"
  std::vector<BestDesign> designs;
  std::string failure;  // in words, when there are no designs
};

// Searches the request with the model, unless refusalOf refuses it; a refusal or a Failure is
// kept in words.
BestQTarget searchTarget(BestQRequest request, std::string wireSeries, const DesignModel& model);

}  // namespace tolm
