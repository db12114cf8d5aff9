#pragma once

#include <optional>
#include <string>

#include "bestq/CandidateEvaluation.h"

namespace tolm {

// The search with one wire.
struct WireOptimum {
  std::optional<CandidateEvaluation> best;     // the highest Q that keeps every limit
  std::optional<CandidateEvaluation> nearest;  // else the one that breaks the limits least
  std::string failure;                         // else why no turns give the target
  int evaluations = 0;
};

// The former's diameter and the pitch that give the highest Q with wire d, each within its
// range: from the best point of a coarse grid (9 diameters evenly spaced on a logarithmic scale,
// 5 pitches), NLopt's COBYLA follows the limits' boundaries to the optimum. Every point tried is
// kept, and the best that keeps the limits is the answer, so no limit is broken by the
// optimiser's tolerance. The same request always tries the same points.
WireOptimum bestWithWire(const BestQRequest& request, const CoilModel& model, double d);

}  // namespace tolm
