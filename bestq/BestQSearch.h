#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bestq/BestQRequest.h"
#include "bestq/CandidateEvaluation.h"
#include "bestq/CoilModel.h"

namespace tolm {

// One of the best designs: the best with its wire.
struct BestDesign {
  CandidateEvaluation evaluation;
  std::optional<double> classicInductance;  // nH, by the screen's close-wound formula
  // The limits it stands at, which keep its Q from rising further: the limits' names, "p = d"
  // where it is close wound, and "the thickest wire" where it has the series' thickest.
  std::vector<std::string> binding;
};

// The evaluation as one of the request's designs: its classic figure and the limits it stands at.
BestDesign bestDesignOf(const BestQRequest& request, const CandidateEvaluation& evaluation);

// The request's best designs, the highest Q first, one for each wire at most. Throws Failure
// (OutsideModel) with one line naming the limit that rules every design out ("length_max rules
// out every design ..."), or why no turns give the target, when there is no design.
std::vector<BestDesign> searchBestQ(const BestQRequest& request, const CoilModel& model);

}  // namespace tolm
