#pragma once

#include <algorithm>
#include <cmath>

#include "accurate/ModelFailure.h"

namespace tolm::accurate {

// The whole turns and the fraction of one more that N turns make.
struct TurnCount {
  long long whole;
  double fraction;
};

// Beyond this many turns the sums' bookkeeping would lose count.
inline constexpr double mostTurns = 1e12;

// floor(x) for a count computed from decimal inputs: a value within a few units in the last place
// below a whole number is that number, so 1 / 0.05 (19.999999999999996) makes 20.
inline double wholeCount(double x) {
  const double nearest = std::round(x);
  if (std::fabs(x - nearest) <= 8 * 0x1p-52 * std::fabs(x)) return nearest;
  return std::floor(x);
}

inline TurnCount countTurns(double N) {
  requirePositive(N, "the number of turns N must be greater than zero");
  if (N > mostTurns) outsideModel("the number of turns N must be at most 1E+12");
  const double whole = wholeCount(N);
  return {static_cast<long long>(whole), std::max(0.0, N - whole)};
}

}  // namespace tolm::accurate
