#pragma once

#include <optional>
#include <string>

#include "design/DesignFigures.h"

namespace tolm {

// One target as tolm design shows it: the problem, and its designs or why there are none.
struct SolvedTarget {
  DesignProblem problem;
  MethodChoice method = MethodChoice::Accurate;
  std::optional<DesignOutcome> outcome;
  std::string failure;  // in words, when there is no outcome
};

// Solves the problem by the chosen method; a Failure is kept in words.
SolvedTarget solveTarget(const DesignProblem& problem, MethodChoice method,
                         const InductanceMethods& methods);

// The method's name on the command line and in the output: "accurate" or "classic".
std::string methodName(MethodChoice method);

}  // namespace tolm
