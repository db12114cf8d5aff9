#include "cli/commands/SolvedTarget.h"

#include "structures/Failure.h"

namespace tolm {

SolvedTarget solveTarget(const DesignProblem& problem, MethodChoice method,
                         const InductanceMethods& methods) {
  SolvedTarget target{problem, method, std::nullopt, {}};
  try {
    target.outcome = designFor(problem, method, methods);
  } catch (const Failure& failure) {
    // The reasons a design has none are the solver's own words.
    target.failure = failureText(failure, FailureWording::ForUsers);
  }
  return target;
}

std::string methodName(MethodChoice method) {
  return method == MethodChoice::Accurate ? "accurate" : "classic";
}

}  // namespace tolm
