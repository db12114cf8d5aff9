#include "cli/SolvedTarget.h"

#include <exception>

#include "structures/Failure.h"
#include "structures/FailureWords.h"

namespace tolm {

SolvedTarget solveTarget(const DesignProblem& problem, MethodChoice method,
                         const DesignMethods& methods) {
  SolvedTarget target{problem, method, std::nullopt, {}};
  try {
    target.outcome = designFor(problem, method, methods);
  } catch (const Failure& failure) {
    target.failure = failureWords(failure);
  } catch (const std::exception& error) {
    target.failure = error.what();
  }
  return target;
}

std::string methodName(MethodChoice method) {
  return method == MethodChoice::Accurate ? "accurate" : "classic";
}

}  // namespace tolm
