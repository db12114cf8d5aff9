#include "cli/commands/SolvedTarget.h"

#include "structures/Failure.h"

namespace tolm {

SolvedTarget solveTarget(const DesignProblem& problem, MethodChoice method,
                         const InductanceMethods& methods) {
  SolvedTarget target{problem, method, std::nullopt, {}, {}};
  try {
    target.outcome = designFor(problem, method, methods);
  } catch (const Failure& failure) {
    // The reasons a design has none are the solver's own words; other failures keep their kind.
    target.failure = failureText(failure, failure.kind() == FailureKind::OutsideModel
                                              ? FailureWording::Reason
                                              : FailureWording::WithKind);
  }
  return target;
}

void addElectricalFigures(SolvedTarget& target, const DesignElectrical& electrical) {
  if (!target.outcome) return;
  frequency::Conditions conditions;
  conditions.material = electrical.material;
  conditions.T_C = electrical.T;
  const double frequencies[] = {electrical.f};
  for (const PracticalDesign& design : target.outcome->designs) {
    SolvedTarget::Electrical figures;
    try {
      const frequency::ElectricalFigures e = frequency::electricalFigures(
          geometryOf(target.problem.structure, design.values), conditions, frequencies);
      figures.at = e.atFrequencies.front();
      figures.resonance = e.resonance;
    } catch (const Failure& failure) {
      figures.failure = failureText(failure, FailureWording::Reason);
    }
    target.electrical.push_back(figures);
  }
}

std::string methodName(MethodChoice method) {
  return method == MethodChoice::Accurate ? "accurate" : "classic";
}

}  // namespace tolm
